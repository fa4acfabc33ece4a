#pragma once

#include "client/wire/NGuildWarState.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// A guild's base record.
struct NetGuildInfo {
    std::uint64_t guild_seq = 0;
    std::string guild_master_nickname;
    std::string guild_name;
    std::uint8_t guild_autoreg = 0;
    std::uint8_t guild_mark_layer1 = 0;
    std::uint8_t guild_mark_layer2 = 0;
    std::uint32_t condition_user_level = 0;
    std::uint32_t condition_user_battle_point = 0;
    std::uint8_t guild_membercnt = 0;
    std::string guild_intro;
    std::string guild_notice;
    eng::DateTime reg_time;
    std::uint64_t guild_gold = 0;
    std::uint8_t guild_taxratio = 0;
    std::uint64_t guild_exp = 0;
    std::uint32_t guild_war_rank = 0;
    std::uint32_t guild_war_mmr = 0;
    std::uint32_t guild_war_lp = 0;
    std::uint32_t guild_war_win_count = 0;
    std::uint32_t guild_war_lose_count = 0;
    std::uint32_t guild_war_draw_count = 0;
    std::uint16_t guild_war_successive_win_count = 0;
    std::uint16_t guild_war_successive_lose_count = 0;
    std::uint8_t send_troops_count = 0;
    std::uint64_t rank = 0;
    std::uint64_t rank_point = 0;
    std::uint64_t lastWeekRank = 0;
    NGuildWarState guild_war_state = NGuildWarState::None;
    eng::DateTime guild_war_state_dt;
    std::uint16_t guild_castle_level = 0;

    ENG_RECORD(NetGuildInfo, ENG_FIELD(guild_seq), ENG_FIELD(guild_master_nickname), ENG_FIELD(guild_name),
               ENG_FIELD(guild_autoreg), ENG_FIELD(guild_mark_layer1), ENG_FIELD(guild_mark_layer2),
               ENG_FIELD(condition_user_level), ENG_FIELD(condition_user_battle_point),
               ENG_FIELD(guild_membercnt), ENG_FIELD(guild_intro), ENG_FIELD(guild_notice),
               ENG_FIELD(reg_time), ENG_FIELD(guild_gold), ENG_FIELD(guild_taxratio), ENG_FIELD(guild_exp),
               ENG_FIELD(guild_war_rank), ENG_FIELD(guild_war_mmr), ENG_FIELD(guild_war_lp),
               ENG_FIELD(guild_war_win_count), ENG_FIELD(guild_war_lose_count),
               ENG_FIELD(guild_war_draw_count), ENG_FIELD(guild_war_successive_win_count),
               ENG_FIELD(guild_war_successive_lose_count), ENG_FIELD(send_troops_count), ENG_FIELD(rank),
               ENG_FIELD(rank_point), ENG_FIELD(lastWeekRank), ENG_FIELD(guild_war_state),
               ENG_FIELD(guild_war_state_dt), ENG_FIELD(guild_castle_level))
};
