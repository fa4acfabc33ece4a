#pragma once

#include "client/net/packets/modes/WebPacketRoadTrialMatchInfo.h"

#include <cstdint>

namespace WebPacket {

// The opponent recorded at another gate of the run; the answer is the match answer's record.
struct RoadTrialStageInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint16_t stageIndex = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stageIndex))
    };
    using Response = RoadTrialMatchInfoRecords::Response;
};

class RoadTrialStageInfo
    : public NetProxy<RoadTrialStageInfoRecords::Request, RoadTrialStageInfoRecords::Response> {
public:
    RoadTrialStageInfo() : NetProxy("RoadTrialStageInfo") {}
};

}  // namespace WebPacket
