/*
 * Declares a call that spends one item, named by key and type, and answers with two inventory
 * limits; the proxy ties both records to the call name.
 */
#pragma once

#include "client/data/NItemType.h"
#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// More item room from an inventory box ("InvenBoxExtend"); the box is used up.
struct InvenBoxExtendRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        // Starts at None, so the sender sets the type along with the key.
        NItemType itemType = NItemType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq), ENG_FIELD(itemType))
    };
    struct Response : ResponsePacketHeader {
        // The reply has no field telling which inventory grew, so both maximums are there to be
        // read.
        std::uint32_t item_inven_max_count = 0;
        std::uint32_t card_inven_max_count = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(item_inven_max_count),
                           ENG_FIELD(card_inven_max_count))
    };
};

class InvenBoxExtend : public NetProxy<InvenBoxExtendRecords::Request, InvenBoxExtendRecords::Response> {
public:
    InvenBoxExtend() : NetProxy("InvenBoxExtend") {}
};

}  // namespace WebPacket
