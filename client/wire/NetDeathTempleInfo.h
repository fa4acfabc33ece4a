#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The player's death-temple standing.
struct NetDeathTempleInfo {
    std::uint64_t my_rank = 0;
    std::uint64_t my_tier_rank = 0;
    std::uint32_t lp = 0;
    std::uint32_t dt_point = 0;
    std::uint32_t dt_wave = 0;
    std::uint32_t dt_play_time = 0;

    ENG_RECORD(NetDeathTempleInfo, ENG_FIELD(my_rank), ENG_FIELD(my_tier_rank), ENG_FIELD(lp),
               ENG_FIELD(dt_point), ENG_FIELD(dt_wave), ENG_FIELD(dt_play_time))
};
