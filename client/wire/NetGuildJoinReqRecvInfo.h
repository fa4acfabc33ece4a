#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// A join request the guild received.
struct NetGuildJoinReqRecvInfo {
    std::uint64_t user_seq = 0;
    std::uint32_t user_exp = 0;
    std::uint32_t user_level = 0;
    std::string nick_name;
    std::uint32_t battle_point = 0;
    std::uint32_t master_card_index = 0;
    std::uint8_t db_shard_number = 0;
    eng::DateTime last_login_time;

    ENG_RECORD(NetGuildJoinReqRecvInfo, ENG_FIELD(user_seq), ENG_FIELD(user_exp), ENG_FIELD(user_level),
               ENG_FIELD(nick_name), ENG_FIELD(battle_point), ENG_FIELD(master_card_index),
               ENG_FIELD(db_shard_number), ENG_FIELD(last_login_time))
};
