/*
 * Asks for the ranking of one tier group through NetProxy and receives its rows plus the player's
 * own rank in that tier.
 */
#pragma once

#include "client/data/TierGroup.h"
#include "client/net/session/NetProxy.h"
#include "client/wire/NetPvpRankingInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The league ranking within one tier group.
struct PvpTierRankRecords {
    struct Request : RequestPacketHeader {
        // A request sent without setting this carries None.
        TierGroup tierGroup = TierGroup::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(tierGroup))
    };
    struct Response : ResponsePacketHeader {
        // Entries may be empty here too, so a row's position does not prove that it holds data.
        std::vector<std::optional<NetPvpRankingInfo>> rank_list;
        std::uint64_t myTierRank = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rank_list), ENG_FIELD(myTierRank))
    };
};

class PvpTierRank : public NetProxy<PvpTierRankRecords::Request, PvpTierRankRecords::Response> {
public:
    PvpTierRank() : NetProxy("PvpTierRank") {}
};

}  // namespace WebPacket
