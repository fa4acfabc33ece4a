/*
 * Pairs a match's outcome and point change with a short profile of the other player.
 */
#pragma once

#include "client/wire/NGameResult.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// One league match of the history; the t_ members describe the opponent.
struct NetPvpHistoryInfo {
    std::uint8_t type = 0;
    NGameResult gameresult = NGameResult::NONE;
    // Signed, unlike t_lp_point, so a loss fits: -12 can be stored here but would wrap in an
    // unsigned member.
    std::int32_t get_lp_point = 0;
    std::uint64_t t_user_seq = 0;
    std::uint32_t t_lp_point = 0;
    std::uint32_t t_master_card_index = 0;
    std::string t_nick_name;
    std::string t_guild_name;

    ENG_RECORD(NetPvpHistoryInfo, ENG_FIELD(type), ENG_FIELD(gameresult), ENG_FIELD(get_lp_point),
               ENG_FIELD(t_user_seq), ENG_FIELD(t_lp_point), ENG_FIELD(t_master_card_index),
               ENG_FIELD(t_nick_name), ENG_FIELD(t_guild_name))
};
