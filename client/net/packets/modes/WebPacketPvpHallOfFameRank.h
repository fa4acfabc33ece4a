/*
 * Fetches the hall of fame across seasons; the request has no field to choose one.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetHallOfFameInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The best players of past seasons.
struct PvpHallOfFameRankRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // Check each row for a value before reading it, since an entry of the list may be empty.
        std::vector<std::optional<NetHallOfFameInfo>> rank_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rank_list))
    };
};

class PvpHallOfFameRank
    : public NetProxy<PvpHallOfFameRankRecords::Request, PvpHallOfFameRankRecords::Response> {
public:
    PvpHallOfFameRank() : NetProxy("PvpHallOfFameRank") {}
};

}  // namespace WebPacket
