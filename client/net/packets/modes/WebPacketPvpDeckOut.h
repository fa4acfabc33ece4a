#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// A hero taken out of the league troop.
struct PvpDeckOutRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq))
    };
    using Response = ResponsePacketHeader;
};

class PvpDeckOut : public NetProxy<PvpDeckOutRecords::Request, PvpDeckOutRecords::Response> {
public:
    PvpDeckOut() : NetProxy("PvpDeckOut") {}
};

}  // namespace WebPacket
