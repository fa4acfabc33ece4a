#pragma once

#include "client/net/session/NetProxy.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <cstdint>

namespace WebPacket {

// Two heroes trading troop slots ("TroopsCardSwap"). The client sends the one-hero change instead; the
// record is kept so that the API stays whole.
struct TroopsCardSwapRecords {
    struct Request : RequestPacketHeader {
        NTroopsNo troops_no = NTroopsNo::TroopsNo_None;
        std::uint64_t src_card_seq = 0;
        std::uint8_t src_card_pos = 0;
        std::uint64_t dest_card_seq = 0;
        std::uint8_t dest_card_pos = 0;
        TroopType troop_type = TroopType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(troops_no), ENG_FIELD(src_card_seq),
                           ENG_FIELD(src_card_pos), ENG_FIELD(dest_card_seq), ENG_FIELD(dest_card_pos),
                           ENG_FIELD(troop_type))
    };
};

class TroopsCardSwap : public NetProxy<TroopsCardSwapRecords::Request, ResponsePacketHeader> {
public:
    TroopsCardSwap() : NetProxy("TroopsCardSwap") {}
};

}  // namespace WebPacket
