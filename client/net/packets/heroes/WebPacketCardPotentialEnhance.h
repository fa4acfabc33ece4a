/*
 * Spends two kinds of material on one base hero and brings back a potential point figure and a
 * gold figure. NetProxy ties the two records to the message name.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Potential points for a hero, paid with material heroes and items, one count per listed item
// ("CardPotentialEnhance").
struct CardPotentialEnhanceRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t base_card_seq = 0;
        // Heroes and items travel in separate lists; a kind that is not used is an empty list,
        // since neither can be absent.
        std::vector<std::uint64_t> material_card_seq_list;
        std::vector<std::uint64_t> material_item_seq_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(base_card_seq),
                           ENG_FIELD(material_card_seq_list), ENG_FIELD(material_item_seq_list))
    };
    struct Response : ResponsePacketHeader {
        // The fields added here do not name the hero, so a handler needs base_card_seq from the
        // request.
        std::uint32_t po_potential_point = 0;
        std::uint32_t po_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_potential_point), ENG_FIELD(po_gold))
    };
};

class CardPotentialEnhance
    : public NetProxy<CardPotentialEnhanceRecords::Request, CardPotentialEnhanceRecords::Response> {
public:
    CardPotentialEnhance() : NetProxy("CardPotentialEnhance") {}
};

}  // namespace WebPacket
