/*
 * Serves two actions on a hero through one NetProxy call, with a flag in the request choosing
 * between them.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Successor points, or one successor level, for a hero ("CardHeirEnhance").
struct CardHeirEnhanceRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t heri_card_seq = 0;
        std::vector<std::uint64_t> mat_card_seq_list;
        // False asks for points and true for a level. Since false is the default, a level-up has
        // to be set on purpose.
        bool isLevelUp = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(heri_card_seq),
                           ENG_FIELD(mat_card_seq_list), ENG_FIELD(isLevelUp))
    };
    // Has room for both points and level whichever action was asked, but does not repeat the flag.
    struct Response : ResponsePacketHeader {
        std::uint32_t heri_point = 0;
        std::uint32_t heri_level = 0;
        std::uint32_t after_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(heri_point), ENG_FIELD(heri_level),
                           ENG_FIELD(after_gold))
    };
};

class CardHeirEnhance : public NetProxy<CardHeirEnhanceRecords::Request, CardHeirEnhanceRecords::Response> {
public:
    CardHeirEnhance() : NetProxy("CardHeirEnhance") {}
};

}  // namespace WebPacket
