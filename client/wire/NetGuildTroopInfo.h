#pragma once

#include "client/base/NTroopsNo.h"
#include "engine/codec/Record.h"

#include <cstdint>

// A hero sent to a guild troop.
struct NetGuildTroopInfo {
    NTroopsNo troop_num = NTroopsNo::TroopsNo_None;
    std::uint8_t troop_slot_pos = 0;
    std::uint64_t card_seq = 0;

    ENG_RECORD(NetGuildTroopInfo, ENG_FIELD(troop_num), ENG_FIELD(troop_slot_pos), ENG_FIELD(card_seq))
};
