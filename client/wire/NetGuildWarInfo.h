#pragma once

#include "client/wire/NCountry.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// The current or last guild war.
struct NetGuildWarInfo {
    std::uint64_t guild_war_seq = 0;
    std::uint64_t enemy_guild_seq = 0;
    std::string enemy_guild_name;
    std::uint8_t enemy_guild_mark_layer1 = 0;
    std::uint8_t enemy_guild_mark_layer2 = 0;
    eng::DateTime ready_dt;
    eng::DateTime war_dt;
    eng::DateTime rest_dt;
    eng::DateTime reg_dt;
    std::uint8_t result = 0;
    std::uint8_t ban_country = 0;
    // The country whose heroes the enemy guild banned from the war.
    NCountry enemy_guild_ban_country = NCountry::None;
    std::uint32_t guild_war_lp = 0;
    std::int32_t guild_war_get_lp = 0;
    std::uint64_t total_hp = 0;
    std::uint64_t remain_hp = 0;
    std::uint64_t enemy_total_hp = 0;
    std::uint64_t enemy_remain_hp = 0;

    ENG_RECORD(NetGuildWarInfo, ENG_FIELD(guild_war_seq), ENG_FIELD(enemy_guild_seq),
               ENG_FIELD(enemy_guild_name), ENG_FIELD(enemy_guild_mark_layer1),
               ENG_FIELD(enemy_guild_mark_layer2), ENG_FIELD(ready_dt), ENG_FIELD(war_dt), ENG_FIELD(rest_dt),
               ENG_FIELD(reg_dt), ENG_FIELD(result), ENG_FIELD(ban_country),
               ENG_FIELD(enemy_guild_ban_country), ENG_FIELD(guild_war_lp), ENG_FIELD(guild_war_get_lp),
               ENG_FIELD(total_hp), ENG_FIELD(remain_hp), ENG_FIELD(enemy_total_hp),
               ENG_FIELD(enemy_remain_hp))
};
