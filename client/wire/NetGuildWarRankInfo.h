/*
 * Holds one ranking row with the member's level, grade and points; an untouched row has rank 0.
 */
#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// A member's guild-war contribution rank.
struct NetGuildWarRankInfo {
    std::uint32_t rank = 0;
    std::uint64_t user_seq = 0;
    std::string nick_name;
    std::uint32_t master_card_index = 0;
    std::uint32_t user_level = 0;
    std::uint8_t grade = 0;
    // Unsigned, so subtracting a larger total from a smaller one wraps: 5 - 8 gives 4294967293.
    std::uint32_t guild_war_point = 0;
    eng::DateTime last_play_time;

    ENG_RECORD(NetGuildWarRankInfo, ENG_FIELD(rank), ENG_FIELD(user_seq), ENG_FIELD(nick_name),
               ENG_FIELD(master_card_index), ENG_FIELD(user_level), ENG_FIELD(grade),
               ENG_FIELD(guild_war_point), ENG_FIELD(last_play_time))
};
