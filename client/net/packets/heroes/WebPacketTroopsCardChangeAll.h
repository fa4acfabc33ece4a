/*
 * Changes several slots of a single troop at once: the type and number name the troop, the list
 * holds the slot changes, and one battle point figure goes with them all.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetTroopCardChange.h"
#include "client/base/TroopType.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Several slots of one troop in one request ("TroopsCardChangeAll"); slot 0 takes that hero out.
struct TroopsCardChangeAllRecords {
    struct Request : RequestPacketHeader {
        TroopType troop_type = TroopType::None;
        NTroopsNo troops_no = NTroopsNo::TroopsNo_None;
        std::vector<NetTroopCardChange> netTroopCardChangeList;
        // 32 bits here but 64 in TroopsCardChange, so a figure shared by both has to stay within
        // 4,294,967,295.
        std::uint32_t battle_point = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(troop_type), ENG_FIELD(troops_no),
                           ENG_FIELD(netTroopCardChangeList), ENG_FIELD(battle_point))
    };
};

class TroopsCardChangeAll : public NetProxy<TroopsCardChangeAllRecords::Request, ResponsePacketHeader> {
public:
    TroopsCardChangeAll() : NetProxy("TroopsCardChangeAll") {}
};

}  // namespace WebPacket
