/*
 * Moves one hero with one message that names the hero, the troop, the slot and a battle point
 * figure; the reply is the bare header.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <cstdint>

namespace WebPacket {

// One hero into a troop slot ("TroopsCardChange"); slot 0 takes the hero out of the troop.
struct TroopsCardChangeRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t src_card_seq = 0;
        TroopType troop_type = TroopType::None;
        NTroopsNo troops_no = NTroopsNo::TroopsNo_None;
        // The default is itself a command: a request whose slot is left unset asks for the hero to
        // be taken out, not placed.
        std::uint8_t dest_troop_pos = 0;
        std::uint64_t battle_point = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(src_card_seq), ENG_FIELD(troop_type),
                           ENG_FIELD(troops_no), ENG_FIELD(dest_troop_pos), ENG_FIELD(battle_point))
    };
};

class TroopsCardChange : public NetProxy<TroopsCardChangeRecords::Request, ResponsePacketHeader> {
public:
    TroopsCardChange() : NetProxy("TroopsCardChange") {}
};

}  // namespace WebPacket
