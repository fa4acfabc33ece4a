/*
 * Carries a hero and the materials spent on it out, and the resulting experience and currency
 * amounts back, through a NetProxy.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Experience for a hero, paid with material heroes ("CardLevelUp").
struct CardLevelUpRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t levelup_card_seq = 0;
        std::vector<std::uint64_t> mat_card_seq_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(levelup_card_seq),
                           ENG_FIELD(mat_card_seq_list))
    };
    // The hero is not named in the reply, so a handler must take its number, and those of the
    // materials, from the request.
    struct Response : ResponsePacketHeader {
        std::uint32_t after_exp = 0;
        std::uint32_t after_gold = 0;
        std::uint32_t after_ruby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_exp), ENG_FIELD(after_gold),
                           ENG_FIELD(after_ruby))
    };
};

class CardLevelUp : public NetProxy<CardLevelUpRecords::Request, CardLevelUpRecords::Response> {
public:
    CardLevelUp() : NetProxy("CardLevelUp") {}
};

}  // namespace WebPacket
