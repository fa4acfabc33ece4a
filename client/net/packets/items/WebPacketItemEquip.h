/*
 * Declares a call that sends a hero key and an item key; the reply is the plain response header,
 * so it brings no updated hero or item record.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// An item put on a hero ("ItemEquip").
struct ItemEquipRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        std::uint64_t item_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(item_seq))
    };
    using Response = ResponsePacketHeader;
};

class ItemEquip : public NetProxy<ItemEquipRecords::Request, ItemEquipRecords::Response> {
public:
    ItemEquip() : NetProxy("ItemEquip") {}
};

}  // namespace WebPacket
