#pragma once

#include "client/wire/NGuildGrade.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// One guild member.
struct NetGuildMemberInfo {
    std::uint64_t user_seq = 0;
    std::uint32_t master_card_index = 0;
    std::uint32_t user_exp = 0;
    std::uint32_t user_level = 0;
    std::string user_nickname;
    NGuildGrade guild_member_grade = NGuildGrade::None;
    std::string attendence_day;
    std::uint32_t battle_point = 0;
    std::uint8_t gold_send_cnt = 0;
    std::uint32_t tax = 0;
    eng::DateTime tax_update_dt;
    std::uint32_t contributiveness = 0;
    eng::DateTime contributiveness_update_dt;
    std::uint32_t invade_point = 0;
    eng::DateTime last_login_time;
    std::uint8_t item_recv_cnt = 0;
    eng::DateTime item_recv_dt;

    ENG_RECORD(NetGuildMemberInfo, ENG_FIELD(user_seq), ENG_FIELD(master_card_index), ENG_FIELD(user_exp),
               ENG_FIELD(user_level), ENG_FIELD(user_nickname), ENG_FIELD(guild_member_grade),
               ENG_FIELD(attendence_day), ENG_FIELD(battle_point), ENG_FIELD(gold_send_cnt), ENG_FIELD(tax),
               ENG_FIELD(tax_update_dt), ENG_FIELD(contributiveness), ENG_FIELD(contributiveness_update_dt),
               ENG_FIELD(invade_point), ENG_FIELD(last_login_time), ENG_FIELD(item_recv_cnt),
               ENG_FIELD(item_recv_dt))
};
