#pragma once

#include "client/data/TierGroup.h"
#include "client/net/session/NetProxy.h"
#include "client/wire/NetDeathTempleRankingInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// A death temple ranking.
struct DeathTempleRankRecords {
    struct Request : RequestPacketHeader {
        std::uint8_t type = 0;
        TierGroup tier = TierGroup::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(type), ENG_FIELD(tier))
    };
    struct Response : ResponsePacketHeader {
        std::optional<std::vector<std::optional<NetDeathTempleRankingInfo>>> rank_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rank_list))
    };
};

class DeathTempleRank : public NetProxy<DeathTempleRankRecords::Request, DeathTempleRankRecords::Response> {
public:
    DeathTempleRank() : NetProxy("DeathTempleRank") {}
};

}  // namespace WebPacket
