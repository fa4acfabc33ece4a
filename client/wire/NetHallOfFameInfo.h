/*
 * Joins a season number to one player's rank, league points and names, so rows of several seasons
 * can share a list.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// One row of the league's hall of fame.
struct NetHallOfFameInfo {
    std::uint32_t season_number = 0;
    // 64 bits wide, while NetGuildWarMember keeps its rank in 32; copying between them would
    // narrow it.
    std::uint64_t rank = 0;
    std::uint64_t user_seq = 0;
    std::uint32_t user_exp = 0;
    std::uint32_t lp_point = 0;
    std::uint32_t master_card_index = 0;
    std::string nick_name;
    std::string guild_name;

    ENG_RECORD(NetHallOfFameInfo, ENG_FIELD(season_number), ENG_FIELD(rank), ENG_FIELD(user_seq),
               ENG_FIELD(user_exp), ENG_FIELD(lp_point), ENG_FIELD(master_card_index), ENG_FIELD(nick_name),
               ENG_FIELD(guild_name))
};
