#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

struct NetUserInfo;

// The account's base record: nickname, experience, the chosen account skills, every wealth counter, the two
// progress indexes, the two inventory capacities and the server time stamps. Replaced whole at each login.
struct NUserInfo {
    std::string nick_name;
    // Account experience is 64 bits on the server; nothing of it is dropped here.
    std::uint64_t user_exp = 0;
    std::uint32_t user_skill = 0;
    std::uint32_t user_special_skill = 0;
    // Wide enough for any total a reply may write: a 32-bit field would silently wrap large balances.
    std::int64_t gold = 0;
    std::uint32_t ruby = 0;
    std::uint32_t crystal = 0;
    std::uint32_t dagger = 0;
    std::uint32_t flag = 0;
    std::uint32_t diamond = 0;
    std::uint32_t scales = 0;
    std::uint32_t scales2 = 0;
    std::uint32_t scales3 = 0;
    std::uint32_t light_key = 0;
    std::uint32_t portal = 0;
    std::uint32_t skull = 0;
    std::uint32_t daily = 0;
    std::uint32_t honor = 0;
    std::uint32_t mileage = 0;
    std::uint32_t seal = 0;
    std::uint32_t trophy = 0;
    std::uint32_t highest_clear_advstage_index = 0;
    std::uint32_t highest_clear_story_index = 0;
    std::uint32_t item_inven_max_count = 0;
    std::uint32_t card_inven_max_count = 0;
    eng::DateTime server_time;
    eng::DateTime stamina_update_time;
    eng::DateTime dagger_update_time;
    eng::DateTime gcrystal_update_time;
    eng::DateTime portal_update_time;
    eng::DateTime skull_update_time;
    eng::DateTime daily_update_time;
    eng::DateTime support_gold_time;
    eng::DateTime engineer_send_time;
    eng::DateTime castle_repair_time;
    eng::DateTime red_quartz_update_time;
    eng::DateTime boss_update_time;
    // 1900-01-01 when the player has entered none.
    eng::DateTime birthday;

    NUserInfo() = default;

    // The record of a login reply: every member of the same name; the event progress index is not kept.
    static NUserInfo ConverToNUserInfo(const NetUserInfo& info);
    // The new-record state: empty nickname, every counter 0, every time stamp at the minimum.
    void Reset();
};
