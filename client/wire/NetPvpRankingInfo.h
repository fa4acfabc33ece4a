/*
 * Holds one ranked player with experience, league points and names.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// One row of a league ranking.
struct NetPvpRankingInfo {
    std::uint64_t rank = 0;
    std::uint64_t user_seq = 0;
    std::uint32_t user_exp = 0;
    std::uint32_t lp_point = 0;
    std::uint32_t master_card_index = 0;
    std::string nick_name;
    // A double, as in RaidRankingInfo, while the guild-war rows keep their time as an
    // eng::DateTime; the two cannot be compared directly.
    double last_time = 0.0;
    std::string guild_name;

    ENG_RECORD(NetPvpRankingInfo, ENG_FIELD(rank), ENG_FIELD(user_seq), ENG_FIELD(user_exp),
               ENG_FIELD(lp_point), ENG_FIELD(master_card_index), ENG_FIELD(nick_name), ENG_FIELD(last_time),
               ENG_FIELD(guild_name))
};
