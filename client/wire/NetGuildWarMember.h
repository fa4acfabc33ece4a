/*
 * Carries one member's war damage and the state of the reward for it; ENG_RECORD lists the members
 * in declaration order.
 */
#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// A member's guild-war score.
struct NetGuildWarMember {
    std::uint32_t rank = 0;
    std::uint64_t user_seq = 0;
    std::string nick_name;
    std::uint32_t master_card_index = 0;
    std::uint32_t damage = 0;
    std::uint32_t reward_id = 0;
    // Kept as a byte, not a bool; 0 is the default, so test it against zero.
    std::uint8_t is_get_reward = 0;
    eng::DateTime last_play_time;

    ENG_RECORD(NetGuildWarMember, ENG_FIELD(rank), ENG_FIELD(user_seq), ENG_FIELD(nick_name),
               ENG_FIELD(master_card_index), ENG_FIELD(damage), ENG_FIELD(reward_id),
               ENG_FIELD(is_get_reward), ENG_FIELD(last_play_time))
};
