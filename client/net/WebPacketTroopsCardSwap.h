/*
 * The request names a source and a destination card, each by a 64-bit sequence number and a
 * position, plus the troop and its type; the reply is the bare response header.
 */
#pragma once

#include "client/net/NTroopsNo.h"
#include "client/net/NetProxy.h"
#include "client/net/TroopType.h"

#include <cstdint>

namespace WebPacket {

// Two troop slots traded ("TroopsCardSwap"); part of the API, never sent by this client.
struct TroopsCardSwapRecords {
    struct Request : RequestPacketHeader {
        NTroopsNo troops_no = NTroopsNo::TroopsNo_None;
        std::uint64_t src_card_seq = 0;
        // Positions are eight bits wide, so 255 is the highest that fits; a larger value would
        // wrap when assigned.
        std::uint8_t src_card_pos = 0;
        std::uint64_t dest_card_seq = 0;
        std::uint8_t dest_card_pos = 0;
        TroopType troop_type = TroopType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(troops_no), ENG_FIELD(src_card_seq),
                           ENG_FIELD(src_card_pos), ENG_FIELD(dest_card_seq), ENG_FIELD(dest_card_pos),
                           ENG_FIELD(troop_type))
    };
    using Response = ResponsePacketHeader;
};

class TroopsCardSwap : public NetProxy<TroopsCardSwapRecords::Request, TroopsCardSwapRecords::Response> {
public:
    TroopsCardSwap() : NetProxy("TroopsCardSwap") {}
};

}  // namespace WebPacket
