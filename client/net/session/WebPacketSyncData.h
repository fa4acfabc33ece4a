#pragma once

#include "client/data/WealthType.h"
#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"

#include <cstdint>

namespace WebPacket {

// The current count of one auto-charging wealth ("SyncData"); the server has already added what charged.
struct SyncDataRecords {
    struct Request : RequestPacketHeader {
        WealthType eWealthType = WealthType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(eWealthType))
    };
    struct Response : ResponsePacketHeader {
        WealthType eWealthType = WealthType::None;
        // The current count and the server's time of the last charge.
        std::int32_t SyncValue = 0;
        eng::DateTime LastUpdateTime;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(eWealthType), ENG_FIELD(SyncValue),
                           ENG_FIELD(LastUpdateTime))
    };
};

class SyncData : public NetProxy<SyncDataRecords::Request, SyncDataRecords::Response> {
public:
    SyncData() : NetProxy("SyncData") {}
};

}  // namespace WebPacket
