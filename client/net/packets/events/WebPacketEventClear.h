/*
 * Carries the claim of an event step, together with the materials that pay for it, and brings back
 * the event's record after the claim.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NEventType.h"
#include "client/wire/NetEventInfo.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// A timed event's reward step claimed.
struct EventClearRecords {
    struct Request : RequestPacketHeader {
        NEventType eventType = NEventType::None;
        std::int32_t eventNum = 0;
        std::int32_t clearStep = 0;
        // Read again once the claim succeeds: each entry's UseCount is then removed from the item
        // with its ItemSeq, so the list must stay unchanged after sending.
        std::vector<NetUseMaterial> material_item_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(eventType), ENG_FIELD(eventNum),
                           ENG_FIELD(clearStep), ENG_FIELD(material_item_list))
    };
    struct Response : ResponsePacketHeader {
        // Its eventType is what the client uses to find the record it held before.
        NetEventInfo netEventInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(netEventInfo))
    };
};

class EventClear : public NetProxy<EventClearRecords::Request, EventClearRecords::Response> {
public:
    EventClear() : NetProxy("EventClear") {}
};

}  // namespace WebPacket
