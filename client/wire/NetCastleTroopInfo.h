#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One hero's place in a castle troop.
struct NetCastleTroopInfo {
    std::uint8_t troop_num = 0;
    std::uint8_t troop_slot_pos = 0;
    std::uint64_t card_seq = 0;

    ENG_RECORD(NetCastleTroopInfo, ENG_FIELD(troop_num), ENG_FIELD(troop_slot_pos), ENG_FIELD(card_seq))
};
