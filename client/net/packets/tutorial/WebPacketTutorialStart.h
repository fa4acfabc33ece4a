#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// A tutorial begun from its first step; the answer's key is sent back with the clear.
struct TutorialStartRecords {
    struct Request : RequestPacketHeader {
        std::int32_t TutorialIndex = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(TutorialIndex))
    };
    struct Response : ResponsePacketHeader {
        bool isStartAlready = false;
        std::string game_key;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(isStartAlready), ENG_FIELD(game_key))
    };
};

class TutorialStart : public NetProxy<TutorialStartRecords::Request, TutorialStartRecords::Response> {
public:
    TutorialStart() : NetProxy("TutorialStart") {}
};

}  // namespace WebPacket
