#pragma once

#include "client/data/NAchieveDetailType.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// An achievement event the client reports on its own (the troop beaten in an adventure battle).
struct AchievementUpdateRecords {
    struct Request : RequestPacketHeader {
        NAchieveDetailType type = NAchieveDetailType::None;
        NLevelOfDifficulty diff = NLevelOfDifficulty::Easy;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(type), ENG_FIELD(diff))
    };
    using Response = ResponsePacketHeader;
};

class AchievementUpdate
    : public NetProxy<AchievementUpdateRecords::Request, AchievementUpdateRecords::Response> {
public:
    AchievementUpdate() : NetProxy("AchievementUpdate") {}
};

}  // namespace WebPacket
