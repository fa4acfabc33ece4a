/*
 * Fetches the hall of fame for the single season named in the request.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetHallOfFameInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The hall of fame of one season.
struct PvpHallOfFameRankSeasonInfoRecords {
    struct Request : RequestPacketHeader {
        // Starts at 0, so set it before sending, or the request names season 0.
        std::uint32_t SeasonNumber = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(SeasonNumber))
    };
    // Has the same shape as the PvpHallOfFameRank reply but is a distinct type, so the two can't
    // be assigned to each other.
    struct Response : ResponsePacketHeader {
        std::vector<std::optional<NetHallOfFameInfo>> rank_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rank_list))
    };
};

class PvpHallOfFameRankSeasonInfo : public NetProxy<PvpHallOfFameRankSeasonInfoRecords::Request,
                                                    PvpHallOfFameRankSeasonInfoRecords::Response> {
public:
    PvpHallOfFameRankSeasonInfo() : NetProxy("PvpHallOfFameRankSeasonInfo") {}
};

}  // namespace WebPacket
