#pragma once

#include "client/net/session/NetProxy.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <cstdint>

namespace WebPacket {

// The hero of a troop slot out of the troop ("TroopsOut"). The client sends the one-hero change with slot 0
// instead; the record is kept so that the API stays whole.
struct TroopsOutRecords {
    struct Request : RequestPacketHeader {
        NTroopsNo troop_no = NTroopsNo::TroopsNo_None;
        std::uint8_t troop_pos = 0;
        TroopType troop_type = TroopType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(troop_no), ENG_FIELD(troop_pos),
                           ENG_FIELD(troop_type))
    };
};

class TroopsOut : public NetProxy<TroopsOutRecords::Request, ResponsePacketHeader> {
public:
    TroopsOut() : NetProxy("TroopsOut") {}
};

}  // namespace WebPacket
