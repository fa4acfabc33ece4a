/*
 * Fetches the league ranking around the player with a header-only request.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPvpRankingInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The league ranking around the player.
struct PvpMyRankRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // Same row type as PvpFriendRank, and rows may likewise be empty, so skip those without a
        // value.
        std::vector<std::optional<NetPvpRankingInfo>> rank_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rank_list))
    };
};

class PvpMyRank : public NetProxy<PvpMyRankRecords::Request, PvpMyRankRecords::Response> {
public:
    PvpMyRank() : NetProxy("PvpMyRank") {}
};

}  // namespace WebPacket
