#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Completes an achievement whose current step the server cannot count itself ("AchievementForceComplete").
struct AchievementForceCompleteRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t achievementId = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(achievementId))
    };
};

class AchievementForceComplete
    : public NetProxy<AchievementForceCompleteRecords::Request, ResponsePacketHeader> {
public:
    AchievementForceComplete() : NetProxy("AchievementForceComplete") {}
};

}  // namespace WebPacket
