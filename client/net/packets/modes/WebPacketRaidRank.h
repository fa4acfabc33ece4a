/*
 * Sends one raid's sequence number under the name "RaidRank" and receives that raid's ranking rows
 * as plain values.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/RaidRankingInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// One raid boss's damage ranking.
struct RaidRankRecords {
    struct Request : RequestPacketHeader {
        // The default of 0 goes out unless the caller sets the raid first.
        std::uint64_t RaidSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(RaidSeq))
    };
    struct Response : ResponsePacketHeader {
        std::vector<RaidRankingInfo> raidRankList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(raidRankList))
    };
};

class RaidRank : public NetProxy<RaidRankRecords::Request, RaidRankRecords::Response> {
public:
    RaidRank() : NetProxy("RaidRank") {}
};

}  // namespace WebPacket
