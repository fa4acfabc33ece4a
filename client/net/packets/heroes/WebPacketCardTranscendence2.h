/*
 * Sends a base hero, one material hero and a list of item materials, and brings back the
 * transcendence figure with a gold figure.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetUseMaterial.h"

namespace WebPacket {

// A hero's transcendence step raised with a material hero and stones ("CardTranscendence2").
struct CardTranscendence2Records {
    struct Request : RequestPacketHeader {
        std::uint64_t base_card_seq = 0;
        std::uint64_t material_card_seq = 0;
        // A plain list, so using no items is an empty list and not an absent one as in
        // CardPromote's keepitem_list.
        std::vector<NetUseMaterial> material_item;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(base_card_seq),
                           ENG_FIELD(material_card_seq), ENG_FIELD(material_item))
    };
    struct Response : ResponsePacketHeader {
        // Belongs to the request's base_card_seq, which the fields added here do not repeat.
        std::uint8_t card_transcendence = 0;
        std::uint32_t po_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(card_transcendence), ENG_FIELD(po_gold))
    };
};

class CardTranscendence2
    : public NetProxy<CardTranscendence2Records::Request, CardTranscendence2Records::Response> {
public:
    CardTranscendence2() : NetProxy("CardTranscendence2") {}
};

}  // namespace WebPacket
