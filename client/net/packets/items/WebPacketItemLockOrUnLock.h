/*
 * Declares one call for both directions of an item's lock, with a plain header as its reply.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// An item locked or unlocked ("ItemLockOrUnLock").
struct ItemLockOrUnLockRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        // True locks and false unlocks, so a request left at its default asks for an unlock.
        bool IsLock = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq), ENG_FIELD(IsLock))
    };
    using Response = ResponsePacketHeader;
};

class ItemLockOrUnLock
    : public NetProxy<ItemLockOrUnLockRecords::Request, ItemLockOrUnLockRecords::Response> {
public:
    ItemLockOrUnLock() : NetProxy("ItemLockOrUnLock") {}
};

}  // namespace WebPacket
