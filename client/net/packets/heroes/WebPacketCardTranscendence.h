/*
 * Pairs one base hero with one material hero and brings back a transcendence figure with gold and
 * ruby figures. Unlike CardTranscendence2 it has no list of material items, and its reply has a
 * ruby field that the other lacks.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// The older transcendence ("CardTranscendence"); part of the API, never sent by this client.
struct CardTranscendenceRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t base_card_seq = 0;
        std::uint64_t material_card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(base_card_seq),
                           ENG_FIELD(material_card_seq))
    };
    struct Response : ResponsePacketHeader {
        // One byte, so 0 to 255; the reply's own fields do not repeat the hero it belongs to.
        std::uint8_t card_transcendence = 0;
        std::uint32_t after_gold = 0;
        std::uint32_t after_ruby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(card_transcendence),
                           ENG_FIELD(after_gold), ENG_FIELD(after_ruby))
    };
};

class CardTranscendence
    : public NetProxy<CardTranscendenceRecords::Request, CardTranscendenceRecords::Response> {
public:
    CardTranscendence() : NetProxy("CardTranscendence") {}
};

}  // namespace WebPacket
