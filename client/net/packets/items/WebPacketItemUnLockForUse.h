#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// An item's use unlock ("ItemUnLockForUse"); part of the API, never sent by this client.
struct ItemUnLockForUseRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq))
    };
    using Response = ResponsePacketHeader;
};

class ItemUnLockForUse
    : public NetProxy<ItemUnLockForUseRecords::Request, ItemUnLockForUseRecords::Response> {
public:
    ItemUnLockForUse() : NetProxy("ItemUnLockForUse") {}
};

}  // namespace WebPacket
