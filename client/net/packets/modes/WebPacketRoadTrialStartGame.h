#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGameKey.h"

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
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class RoadTrialStartGame
    : public NetProxy<RoadTrialStartGameRecords::Request, RoadTrialStartGameRecords::Response> {
public:
    RoadTrialStartGame() : NetProxy("RoadTrialStartGame") {}
};

}  // namespace WebPacket
