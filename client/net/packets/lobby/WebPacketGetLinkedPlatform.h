#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/PlatformCode.h"

#include <vector>

namespace WebPacket {

// The platforms linked to the account ("GetLinkedPlatform"); the request carries only the envelope.
struct GetLinkedPlatformRecords {
    struct Response : ResponsePacketHeader {
        std::vector<PlatformCode> platformList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(platformList))
    };
};

class GetLinkedPlatform : public NetProxy<RequestPacketHeader, GetLinkedPlatformRecords::Response> {
public:
    GetLinkedPlatform() : NetProxy("GetLinkedPlatform") {}
};

}  // namespace WebPacket
