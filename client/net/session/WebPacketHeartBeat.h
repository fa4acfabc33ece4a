#pragma once

#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"

// The heartbeat: keeps the session alive after a minute without requests; its answer carries the server's
// clock.
namespace WebPacket {
struct HeartBeatRecords {
    struct Response : ResponsePacketHeader {
        eng::DateTime server_time;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(server_time))
    };
};
class HeartBeat : public NetProxy<RequestPacketHeader, HeartBeatRecords::Response> {
public:
    HeartBeat() : NetProxy("HeartBeat") {}
};
}  // namespace WebPacket
