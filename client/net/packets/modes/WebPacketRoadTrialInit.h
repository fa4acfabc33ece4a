/*
 * Sends a bare request header to reset the run, and receives both the ruby balance and the
 * road-trial record, so one reply refreshes the two.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRoadTrialInfo.h"

#include <cstdint>

namespace WebPacket {

// A paid reset of the run.
struct RoadTrialInitRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::uint32_t userRuby = 0;
        NetRoadTrialInfo roadTrialInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(userRuby), ENG_FIELD(roadTrialInfo))
    };
};

class RoadTrialInit : public NetProxy<RoadTrialInitRecords::Request, RoadTrialInitRecords::Response> {
public:
    RoadTrialInit() : NetProxy("RoadTrialInit") {}
};

}  // namespace WebPacket
