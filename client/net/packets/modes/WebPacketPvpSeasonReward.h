#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// The last season's rewards collected (they arrive by post).
struct PvpSeasonRewardRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

class PvpSeasonReward : public NetProxy<PvpSeasonRewardRecords::Request, PvpSeasonRewardRecords::Response> {
public:
    PvpSeasonReward() : NetProxy("PvpSeasonReward") {}
};

}  // namespace WebPacket
