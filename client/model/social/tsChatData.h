#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>
#include <string>

// The kind of a chat line.
ENG_ENUM(NChatType, std::uint8_t, (Normal, 0)(GainItem, 1)(GainCard, 2)(Guild, 3)(Tip, 4)(Notice, 5))

// One chat line, as the chat servers send it and as the client makes its own (tips, notices).
struct tsChatData {
    std::string nick_name;
    // The sender's account number as decimal text; empty for lines made on the client.
    std::string seq;
    std::uint8_t chat_type = 0;
    std::uint8_t get_type = 0;
    std::string chat;
    std::string google_trans_caht;
    std::string google_trans_error;
    std::int32_t index = 0;
    std::int32_t master_card_index = 0;
    std::string chat_dt;
};
