/*
 * Asks to skip gates by sending a stage index, and receives the ruby balance and, when present,
 * the changed road-trial record.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRoadTrialInfo.h"

#include <cstdint>
#include <optional>

namespace WebPacket {

// A paid skip of gates.
struct RoadTrialSkipRecords {
    struct Request : RequestPacketHeader {
        std::uint16_t skipStageIndex = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(skipStageIndex))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t userRuby = 0;
        // Optional here, unlike in the other road-trial replies, so check it before replacing the
        // record held.
        std::optional<NetRoadTrialInfo> roadTrialInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(userRuby), ENG_FIELD(roadTrialInfo))
    };
};

class RoadTrialSkip : public NetProxy<RoadTrialSkipRecords::Request, RoadTrialSkipRecords::Response> {
public:
    RoadTrialSkip() : NetProxy("RoadTrialSkip") {}
};

}  // namespace WebPacket
