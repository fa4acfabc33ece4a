/*
 * Declares the call that spends one experience item, sent by key and type, and reads back a single
 * experience value through the typed proxy.
 */
#pragma once

#include "client/data/NItemType.h"
#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// An account experience item used ("ItemAccountExpUse"); the experience after it is 64 bits.
struct ItemAccountExpUseRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        NItemType itemType = NItemType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq), ENG_FIELD(itemType))
    };
    struct Response : ResponsePacketHeader {
        // Copying this into a 32-bit variable would cut off values above 4294967295, so keep the
        // width when passing it on.
        std::uint64_t userExp = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(userExp))
    };
};

class ItemAccountExpUse
    : public NetProxy<ItemAccountExpUseRecords::Request, ItemAccountExpUseRecords::Response> {
public:
    ItemAccountExpUse() : NetProxy("ItemAccountExpUse") {}
};

}  // namespace WebPacket
