#pragma once

#include "client/net/session/NetProxy.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <cstdint>

namespace WebPacket {

// A hero into a troop slot ("TroopsIn"). The client sends the one-hero change instead; the record is kept
// so that the API stays whole.
struct TroopsInRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        NTroopsNo troop_no = NTroopsNo::TroopsNo_None;
        std::uint8_t troop_pos = 0;
        TroopType troop_type = TroopType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(troop_no),
                           ENG_FIELD(troop_pos), ENG_FIELD(troop_type))
    };
};

class TroopsIn : public NetProxy<TroopsInRecords::Request, ResponsePacketHeader> {
public:
    TroopsIn() : NetProxy("TroopsIn") {}
};

}  // namespace WebPacket
