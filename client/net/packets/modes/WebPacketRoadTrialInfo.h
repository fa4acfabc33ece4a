/*
 * Sends a bare request header and receives the road-trial record together with the season's number
 * and its three dates.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRoadTrialInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>

namespace WebPacket {

// The road trial's run and season.
struct RoadTrialInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        NetRoadTrialInfo roadTrialInfo;
        std::uint64_t SeasonId = 0;
        eng::DateTime StartDT;
        eng::DateTime EndDT;
        // A separate date from EndDT, so code that tests the end of the season must pick the one
        // it means.
        eng::DateTime CalculateEndDT;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(roadTrialInfo), ENG_FIELD(SeasonId),
                           ENG_FIELD(StartDT), ENG_FIELD(EndDT), ENG_FIELD(CalculateEndDT))
    };
};

class RoadTrialInfo : public NetProxy<RoadTrialInfoRecords::Request, RoadTrialInfoRecords::Response> {
public:
    RoadTrialInfo() : NetProxy("RoadTrialInfo") {}
};

}  // namespace WebPacket
