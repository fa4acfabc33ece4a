#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetEventInfo.h"

#include <vector>

namespace WebPacket {

// The server's whole event list ("EventInfoList"). The game API knows the packet, but the client reads its
// events from the display answer: no family sends it.
struct EventInfoListRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<NetEventInfo> netEventInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(netEventInfoList))
    };
};

class EventInfoList : public NetProxy<EventInfoListRecords::Request, EventInfoListRecords::Response> {
public:
    EventInfoList() : NetProxy("EventInfoList") {}
};

}  // namespace WebPacket
