#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetBuffInfo.h"

#include <cstdint>

namespace WebPacket {

// A buff item used ("BuffItemUse"): the server starts a timed account buff.
struct BuffItemUseRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq))
    };
    struct Response : ResponsePacketHeader {
        NetBuffInfo buffInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(buffInfo))
    };
};

class BuffItemUse : public NetProxy<BuffItemUseRecords::Request, BuffItemUseRecords::Response> {
public:
    BuffItemUse() : NetProxy("BuffItemUse") {}
};

}  // namespace WebPacket
