#pragma once

#include "client/net/NTroopsNo.h"
#include "client/net/NetProxy.h"
#include "client/net/TroopType.h"

#include <cstdint>

namespace WebPacket {

// A hero into a troop slot ("TroopsIn"); part of the API, never sent by this client.
struct TroopsInRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        NTroopsNo troop_no = NTroopsNo::TroopsNo_None;
        std::uint8_t troop_pos = 0;
        TroopType troop_type = TroopType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(troop_no),
                           ENG_FIELD(troop_pos), ENG_FIELD(troop_type))
    };
    using Response = ResponsePacketHeader;
};

class TroopsIn : public NetProxy<TroopsInRecords::Request, TroopsInRecords::Response> {
public:
    TroopsIn() : NetProxy("TroopsIn") {}
};

}  // namespace WebPacket
