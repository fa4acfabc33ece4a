#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// The last season's reward collected (it arrives by post).
struct DeathTempleSeasonRewardRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

class DeathTempleSeasonReward
    : public NetProxy<DeathTempleSeasonRewardRecords::Request, DeathTempleSeasonRewardRecords::Response> {
public:
    DeathTempleSeasonReward() : NetProxy("DeathTempleSeasonReward") {}
};

}  // namespace WebPacket
