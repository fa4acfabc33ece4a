#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

// A round trip: the server answers the value it was sent.
namespace WebPacket {
struct EchoRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t req = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(req))
    };
    struct Response : ResponsePacketHeader {
        std::uint64_t res = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(res))
    };
};
class Echo : public NetProxy<EchoRecords::Request, EchoRecords::Response> {
public:
    Echo() : NetProxy("Echo") {}
};
}  // namespace WebPacket
