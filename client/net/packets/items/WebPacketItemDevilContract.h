/*
 * Declares a call that joins one item to one hero, both named by 64-bit keys, and reads back gold,
 * ruby and a single card skill record.
 */
#pragma once

#include <cstdint>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardSkillInfo.h"

namespace WebPacket {

// A devil crystal contracted to a hero ("ItemDevilContract").
struct ItemDevilContractRecords {
    struct Request : RequestPacketHeader {
        // The two keys have the same type, so swapping the hero's and the item's still compiles;
        // assign them by name.
        std::uint64_t card_seq = 0;
        std::uint64_t item_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(item_seq))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t after_gold = 0;
        std::uint32_t after_ruby = 0;
        NetCardSkillInfo card_skill;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_gold), ENG_FIELD(after_ruby),
                           ENG_FIELD(card_skill))
    };
};

class ItemDevilContract
    : public NetProxy<ItemDevilContractRecords::Request, ItemDevilContractRecords::Response> {
public:
    ItemDevilContract() : NetProxy("ItemDevilContract") {}
};

}  // namespace WebPacket
