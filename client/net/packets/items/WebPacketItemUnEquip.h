#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// An item taken off a hero ("ItemUnEquip"), paid with tickets or in wealth; the ticket list is always
// written, empty when the price is paid in wealth.
struct ItemUnEquipRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        std::uint64_t item_seq = 0;
        std::uint8_t item_slot = 0;
        std::vector<NetUseMaterial> use_material;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(item_seq),
                           ENG_FIELD(item_slot), ENG_FIELD(use_material))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t gold = 0;
        std::uint32_t ruby = 0;
        std::uint32_t diamond = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(gold), ENG_FIELD(ruby),
                           ENG_FIELD(diamond))
    };
};

class ItemUnEquip : public NetProxy<ItemUnEquipRecords::Request, ItemUnEquipRecords::Response> {
public:
    ItemUnEquip() : NetProxy("ItemUnEquip") {}
};

}  // namespace WebPacket
