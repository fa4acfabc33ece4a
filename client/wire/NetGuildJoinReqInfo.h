#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// A join request the player sent to a guild.
struct NetGuildJoinReqInfo {
    std::uint64_t guild_seq = 0;
    std::string guild_master_nickname;
    std::string guild_name;
    std::uint8_t guild_mark_layer1 = 0;
    std::uint8_t guild_mark_layer2 = 0;
    std::string guild_intro;
    std::uint32_t guild_point = 0;
    std::uint64_t rank = 0;
    std::uint64_t lastWeekRank = 0;
    std::uint32_t guild_war_lp = 0;
    std::uint8_t is_reject = 0;
    eng::DateTime join_time;

    ENG_RECORD(NetGuildJoinReqInfo, ENG_FIELD(guild_seq), ENG_FIELD(guild_master_nickname),
               ENG_FIELD(guild_name), ENG_FIELD(guild_mark_layer1), ENG_FIELD(guild_mark_layer2),
               ENG_FIELD(guild_intro), ENG_FIELD(guild_point), ENG_FIELD(rank), ENG_FIELD(lastWeekRank),
               ENG_FIELD(guild_war_lp), ENG_FIELD(is_reject), ENG_FIELD(join_time))
};
