/*
 * Summarises one opponent by names, points and master card.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// A league opponent to choose.
struct NetRivalInfo {
    std::uint64_t user_seq = 0;
    std::string nick_name;
    std::uint32_t battle_point = 0;
    std::uint32_t marstercard_index = 0;
    // Unsigned: take differences in a signed type, since 900 - 1000 would wrap to 4294967196.
    std::uint32_t mmr_point = 0;
    std::string guild_name;

    ENG_RECORD(NetRivalInfo, ENG_FIELD(user_seq), ENG_FIELD(nick_name), ENG_FIELD(battle_point),
               ENG_FIELD(marstercard_index), ENG_FIELD(mmr_point), ENG_FIELD(guild_name))
};
