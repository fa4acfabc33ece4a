#pragma once

#include "client/net/NTroopsNo.h"
#include "client/net/NetProxy.h"
#include "client/net/TroopType.h"

#include <cstdint>

namespace WebPacket {

// A hero out of a troop slot ("TroopsOut"); part of the API, never sent by this client.
struct TroopsOutRecords {
    struct Request : RequestPacketHeader {
        NTroopsNo troop_no = NTroopsNo::TroopsNo_None;
        std::uint8_t troop_pos = 0;
        TroopType troop_type = TroopType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(troop_no), ENG_FIELD(troop_pos),
                           ENG_FIELD(troop_type))
    };
    using Response = ResponsePacketHeader;
};

class TroopsOut : public NetProxy<TroopsOutRecords::Request, TroopsOutRecords::Response> {
public:
    TroopsOut() : NetProxy("TroopsOut") {}
};

}  // namespace WebPacket
