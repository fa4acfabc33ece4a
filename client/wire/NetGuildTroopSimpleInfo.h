#pragma once

#include "client/base/NTroopsNo.h"
#include "engine/codec/Record.h"

#include <cstdint>

// A hero's place in a castle troop.
struct NetGuildTroopSimpleInfo {
    std::uint64_t card_seq = 0;
    std::uint32_t card_index = 0;
    NTroopsNo troop_num = NTroopsNo::TroopsNo_None;
    std::uint8_t troop_slot_pos = 0;

    ENG_RECORD(NetGuildTroopSimpleInfo, ENG_FIELD(card_seq), ENG_FIELD(card_index), ENG_FIELD(troop_num),
               ENG_FIELD(troop_slot_pos))
};
