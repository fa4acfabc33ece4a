#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// The start of the road trial's next gate.
struct RoadTrialStartGameRecords {
    struct Request : RequestPacketHeader {
        std::uint16_t stageIndex = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stageIndex))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key))
    };
};

class RoadTrialStartGame
    : public NetProxy<RoadTrialStartGameRecords::Request, RoadTrialStartGameRecords::Response> {
public:
    RoadTrialStartGame() : NetProxy("RoadTrialStartGame") {}
};

}  // namespace WebPacket
