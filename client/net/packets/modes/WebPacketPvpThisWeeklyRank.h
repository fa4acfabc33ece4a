/*
 * Sends a bare request header under the name "PvpThisWeeklyRank" and receives the ranking rows
 * together with one number for the player's own rank.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPvpRankingInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// This week's league ranking.
struct PvpThisWeeklyRankRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // An entry may be empty, so test each one before reading it.
        std::vector<std::optional<NetPvpRankingInfo>> rank_list;
        std::uint64_t myRank = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rank_list), ENG_FIELD(myRank))
    };
};

class PvpThisWeeklyRank
    : public NetProxy<PvpThisWeeklyRankRecords::Request, PvpThisWeeklyRankRecords::Response> {
public:
    PvpThisWeeklyRank() : NetProxy("PvpThisWeeklyRank") {}
};

}  // namespace WebPacket
