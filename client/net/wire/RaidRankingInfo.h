#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// One row of a raid boss's damage ranking.
struct RaidRankingInfo {
    std::uint64_t rank = 0;
    std::uint64_t user_seq = 0;
    std::string nick_name;
    // Damage sums keep the width of the boss's hit points.
    std::uint64_t damage = 0;

    ENG_RECORD(RaidRankingInfo, ENG_FIELD(rank), ENG_FIELD(user_seq), ENG_FIELD(nick_name), ENG_FIELD(damage))
};
