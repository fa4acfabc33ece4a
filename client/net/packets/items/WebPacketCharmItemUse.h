/*
 * Pairs a request naming an item and the charm spent on it with a reply that is a bare header, so
 * callers must update the local items themselves.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// A charm used up on an item ("CharmItemUse").
struct CharmItemUseRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t item_seq = 0;
        std::uint64_t material_item_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(item_seq), ENG_FIELD(material_item_seq))
    };
    using Response = ResponsePacketHeader;
};

class CharmItemUse : public NetProxy<CharmItemUseRecords::Request, CharmItemUseRecords::Response> {
public:
    CharmItemUse() : NetProxy("CharmItemUse") {}
};

}  // namespace WebPacket
