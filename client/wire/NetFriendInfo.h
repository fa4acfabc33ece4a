#pragma once

#include "client/wire/NFriendState.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// A friend or candidate; the account number travels as text here.
struct NetFriendInfo {
    std::string user_seq;
    std::string nick_name;
    std::uint32_t user_level = 0;
    std::uint32_t user_exp = 0;
    eng::DateTime reg_date;
    std::uint32_t master_card_index = 0;
    eng::DateTime last_access_date;
    eng::DateTime last_send_honor_date;
    NFriendState state = NFriendState::RecvRequest;
    std::string self_introduction;

    ENG_RECORD(NetFriendInfo, ENG_FIELD(user_seq), ENG_FIELD(nick_name), ENG_FIELD(user_level),
               ENG_FIELD(user_exp), ENG_FIELD(reg_date), ENG_FIELD(master_card_index),
               ENG_FIELD(last_access_date), ENG_FIELD(last_send_honor_date), ENG_FIELD(state),
               ENG_FIELD(self_introduction))
};
