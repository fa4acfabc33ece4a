#pragma once

#include "client/net/session/NetProxy.h"

namespace WebPacket {

// The whole achievement state ("AchievementList"): both sides are the headers alone, the list arrives in the
// reply header's achievement record.
struct AchievementListRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

class AchievementList : public NetProxy<AchievementListRecords::Request, AchievementListRecords::Response> {
public:
    AchievementList() : NetProxy("AchievementList") {}
};

}  // namespace WebPacket
