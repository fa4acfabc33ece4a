#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// One row of a raid boss's damage ranking.
struct RaidRankingInfo {
    std::uint64_t rank = 0;
    std::uint64_t user_seq = 0;
    std::uint32_t user_exp = 0;
    // Damage sums keep the width of the boss's hit points.
    std::uint64_t damage = 0;
    double last_time = 0.0;
    std::uint32_t master_card_index = 0;
    std::string nick_name;
    std::string guild_name;

    ENG_RECORD(RaidRankingInfo, ENG_FIELD(rank), ENG_FIELD(user_seq), ENG_FIELD(user_exp), ENG_FIELD(damage),
               ENG_FIELD(last_time), ENG_FIELD(master_card_index), ENG_FIELD(nick_name), ENG_FIELD(guild_name))
};
