/*
 * Turns the login reply into the account's base record by copying it member by member, and returns
 * a record to its new state.
 */
#include "client/model/NUserInfo.h"

#include "client/wire/NetUserInfo.h"

NUserInfo NUserInfo::ConverToNUserInfo(const NetUserInfo& info) {
    // Starts from the header's defaults, so a member without a copy line below keeps its default
    // value without any error. A member added to both structures therefore needs its own line
    // here.
    NUserInfo record;
    record.nick_name = info.nick_name;
    record.user_exp = info.user_exp;
    record.user_skill = info.user_skill;
    record.user_special_skill = info.user_special_skill;
    record.gold = info.gold;
    record.ruby = info.ruby;
    record.crystal = info.crystal;
    record.dagger = info.dagger;
    record.flag = info.flag;
    record.diamond = info.diamond;
    record.scales = info.scales;
    record.scales2 = info.scales2;
    record.scales3 = info.scales3;
    record.light_key = info.light_key;
    record.portal = info.portal;
    record.skull = info.skull;
    record.daily = info.daily;
    record.honor = info.honor;
    record.mileage = info.mileage;
    record.seal = info.seal;
    record.trophy = info.trophy;
    record.highest_clear_advstage_index = info.highest_clear_advstage_index;
    record.highest_clear_story_index = info.highest_clear_story_index;
    record.item_inven_max_count = info.item_inven_max_count;
    record.card_inven_max_count = info.card_inven_max_count;
    record.server_time = info.server_time;
    record.stamina_update_time = info.stamina_update_time;
    record.dagger_update_time = info.dagger_update_time;
    record.gcrystal_update_time = info.gcrystal_update_time;
    record.portal_update_time = info.portal_update_time;
    record.skull_update_time = info.skull_update_time;
    record.daily_update_time = info.daily_update_time;
    record.support_gold_time = info.support_gold_time;
    record.engineer_send_time = info.engineer_send_time;
    record.castle_repair_time = info.castle_repair_time;
    record.red_quartz_update_time = info.red_quartz_update_time;
    record.boss_update_time = info.boss_update_time;
    // Copied unchecked, including the 1900-01-01 that stands for no birthday, so whoever reads it
    // has to tell that date apart.
    record.birthday = info.birthday;
    return record;
}

// Assigning a fresh object leaves the member initialisers in the header as the one place that
// defines the empty state, so new members are reset without a change here.
void NUserInfo::Reset() {
    *this = NUserInfo();
}
