#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// More inventory room bought with ruby ("InvenExtend"): the item inventory when isiteminven, else the hero
// inventory.
struct InvenExtendRecords {
    struct Request : RequestPacketHeader {
        bool isiteminven = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(isiteminven))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t po_ruby = 0;
        std::uint32_t item_inven_max_count = 0;
        std::uint32_t card_inven_max_count = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_ruby),
                           ENG_FIELD(item_inven_max_count), ENG_FIELD(card_inven_max_count))
    };
};

class InvenExtend : public NetProxy<InvenExtendRecords::Request, InvenExtendRecords::Response> {
public:
    InvenExtend() : NetProxy("InvenExtend") {}
};

}  // namespace WebPacket
