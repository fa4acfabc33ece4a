#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetGameResultInfo.h"

#include <cstdint>

namespace WebPacket {

// A tutorial finished: its run's key and play time; the answer carries the clear's rewards.
struct TutorialClearRecords {
    struct Request : RequestPacketHeader {
        std::int32_t clearTutorialIndex = 0;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(clearTutorialIndex), ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        NetGameResultInfo game_result;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_result))
    };
};

class TutorialClear : public NetProxy<TutorialClearRecords::Request, TutorialClearRecords::Response> {
public:
    TutorialClear() : NetProxy("TutorialClear") {}
};

}  // namespace WebPacket
