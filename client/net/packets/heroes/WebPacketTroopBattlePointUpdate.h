#pragma once

#include "client/net/session/NetProxy.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <cstdint>

namespace WebPacket {

// The best troop power of a troop type as the client rates it ("TroopBattlePointUpdate").
struct TroopBattlePointUpdateRecords {
    struct Request : RequestPacketHeader {
        TroopType troop_type = TroopType::None;
        NTroopsNo troops_no = NTroopsNo::TroopsNo_None;
        std::uint32_t battle_point = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(troop_type), ENG_FIELD(troops_no),
                           ENG_FIELD(battle_point))
    };
};

class TroopBattlePointUpdate : public NetProxy<TroopBattlePointUpdateRecords::Request, ResponsePacketHeader> {
public:
    TroopBattlePointUpdate() : NetProxy("TroopBattlePointUpdate") {}
};

}  // namespace WebPacket
