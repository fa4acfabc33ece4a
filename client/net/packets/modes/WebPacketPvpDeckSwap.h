/*
 * Describes a swap of two league heroes, with a bare header as the reply.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Two heroes of the league troop swapped; no request sends it.
struct PvpDeckSwapRecords {
    struct Request : RequestPacketHeader {
        // Each hero comes as a card number with its position. Keep the pairs together: a card
        // number put into a position field would lose all but its low 8 bits.
        std::uint64_t src_card_seq = 0;
        std::uint8_t src_card_pos = 0;
        std::uint64_t dest_card_seq = 0;
        std::uint8_t dest_card_pos = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(src_card_seq), ENG_FIELD(src_card_pos),
                           ENG_FIELD(dest_card_seq), ENG_FIELD(dest_card_pos))
    };
    using Response = ResponsePacketHeader;
};

class PvpDeckSwap : public NetProxy<PvpDeckSwapRecords::Request, PvpDeckSwapRecords::Response> {
public:
    PvpDeckSwap() : NetProxy("PvpDeckSwap") {}
};

}  // namespace WebPacket
