#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One hero moved to a troop slot.
struct NetTroopCardChange {
    std::uint64_t src_card_seq = 0;
    std::uint8_t dest_troop_pos = 0;

    ENG_RECORD(NetTroopCardChange, ENG_FIELD(src_card_seq), ENG_FIELD(dest_troop_pos))
};
