#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The kept run's reward collected.
struct DeathTempleRewardRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::optional<std::vector<NetRewardData>> reward_data_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(reward_data_list))
    };
};

class DeathTempleReward
    : public NetProxy<DeathTempleRewardRecords::Request, DeathTempleRewardRecords::Response> {
public:
    DeathTempleReward() : NetProxy("DeathTempleReward") {}
};

}  // namespace WebPacket
