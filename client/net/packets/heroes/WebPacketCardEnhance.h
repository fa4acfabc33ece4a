/*
 * Carries a hero and its material heroes out, and the resulting points and currency amounts back,
 * through a NetProxy.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Enhance points for a hero, paid with material heroes ("CardEnhance").
struct CardEnhanceRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t enhance_card_seq = 0;
        // Several materials can go in one request, given by sequence number.
        std::vector<std::uint64_t> mat_card_seq_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(enhance_card_seq),
                           ENG_FIELD(mat_card_seq_list))
    };
    // Neither the hero nor the materials are named here, so the handler needs the request to know
    // whom the points concern.
    struct Response : ResponsePacketHeader {
        std::uint32_t enhance_point = 0;
        std::uint32_t after_gold = 0;
        std::uint32_t after_ruby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(enhance_point), ENG_FIELD(after_gold),
                           ENG_FIELD(after_ruby))
    };
};

class CardEnhance : public NetProxy<CardEnhanceRecords::Request, CardEnhanceRecords::Response> {
public:
    CardEnhance() : NetProxy("CardEnhance") {}
};

}  // namespace WebPacket
