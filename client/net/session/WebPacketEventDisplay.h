#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetEventDisplayData.h"

#include <optional>

namespace WebPacket {

// Whether the lobby shows its notice-event button ("EventDisplay"); the request carries only the header.
struct EventDisplayRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::optional<NetEventDisplayData> display;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(display))
    };
};

class EventDisplay : public NetProxy<EventDisplayRecords::Request, EventDisplayRecords::Response> {
public:
    EventDisplay() : NetProxy("EventDisplay") {}
};

}  // namespace WebPacket
