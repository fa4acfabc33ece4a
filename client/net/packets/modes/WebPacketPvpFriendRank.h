/*
 * Fetches the friends' league ranking with a header-only request.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPvpRankingInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The league ranking of the player's friends.
struct PvpFriendRankRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // Rows may be empty: with three entries and the second one missing, size() is 3 but only
        // two can be read.
        std::vector<std::optional<NetPvpRankingInfo>> rank_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rank_list))
    };
};

class PvpFriendRank : public NetProxy<PvpFriendRankRecords::Request, PvpFriendRankRecords::Response> {
public:
    PvpFriendRank() : NetProxy("PvpFriendRank") {}
};

}  // namespace WebPacket
