/*
 * Brings together the player's name, experience, balances, highest cleared stages, inventory
 * limits and a set of timestamps. It is a plain snapshot: nothing in it updates itself, so the
 * balances hold for the moment of the answer.
 */
#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// The account's base state as the login answer carries it.
struct NetUserInfo {
    std::string nick_name;
    // Account experience is 64 bits on the server; nothing of it is dropped here.
    std::uint64_t user_exp = 0;
    std::uint32_t user_skill = 0;
    std::uint32_t user_special_skill = 0;
    // The balances are unsigned: check that one covers a price before subtracting, since 100 - 150
    // yields 4294967246, not -50. NetLobbyInfo keeps gold, ruby, crystal and diamond signed, so an
    // amount above 2147483647 does not fit there.
    std::uint32_t gold = 0;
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
    std::uint32_t trophy = 0;
    std::uint32_t mileage = 0;
    std::uint32_t seal = 0;
    std::uint32_t highest_clear_advstage_index = 0;
    std::uint32_t highest_clear_story_index = 0;
    std::uint32_t highest_clear_event_index = 0;
    // Limits, not counts: the record does not say how many items or cards are held.
    std::uint32_t item_inven_max_count = 0;
    std::uint32_t card_inven_max_count = 0;
    eng::DateTime server_time;
    // The dagger, portal, skull and daily times below each have an amount of the same name above;
    // stamina has a time here but no amount in this record.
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
    eng::DateTime birthday;

    // Names every member in declaration order; keep the two lists in step when adding one.
    ENG_RECORD(NetUserInfo, ENG_FIELD(nick_name), ENG_FIELD(user_exp), ENG_FIELD(user_skill),
               ENG_FIELD(user_special_skill), ENG_FIELD(gold), ENG_FIELD(ruby), ENG_FIELD(crystal),
               ENG_FIELD(dagger), ENG_FIELD(flag), ENG_FIELD(diamond), ENG_FIELD(scales), ENG_FIELD(scales2),
               ENG_FIELD(scales3), ENG_FIELD(light_key), ENG_FIELD(portal), ENG_FIELD(skull),
               ENG_FIELD(daily), ENG_FIELD(honor), ENG_FIELD(trophy), ENG_FIELD(mileage), ENG_FIELD(seal),
               ENG_FIELD(highest_clear_advstage_index), ENG_FIELD(highest_clear_story_index),
               ENG_FIELD(highest_clear_event_index), ENG_FIELD(item_inven_max_count),
               ENG_FIELD(card_inven_max_count), ENG_FIELD(server_time), ENG_FIELD(stamina_update_time),
               ENG_FIELD(dagger_update_time), ENG_FIELD(gcrystal_update_time), ENG_FIELD(portal_update_time),
               ENG_FIELD(skull_update_time), ENG_FIELD(daily_update_time), ENG_FIELD(support_gold_time),
               ENG_FIELD(engineer_send_time), ENG_FIELD(castle_repair_time),
               ENG_FIELD(red_quartz_update_time), ENG_FIELD(boss_update_time), ENG_FIELD(birthday))
};
