/*
 * Sends a bare request header to claim the run's reward, and receives the road-trial record but no
 * reward list, as the goods travel by post.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRoadTrialInfo.h"

#include <cstdint>

namespace WebPacket {

// The run's reward, sent to the post box.
struct RoadTrialRewardRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        NetRoadTrialInfo roadTrialInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(roadTrialInfo))
    };
};

class RoadTrialReward : public NetProxy<RoadTrialRewardRecords::Request, RoadTrialRewardRecords::Response> {
public:
    RoadTrialReward() : NetProxy("RoadTrialReward") {}
};

}  // namespace WebPacket
