/*
 * Keeps one entry of the invasion log, with invade_type telling which way the attack went and the
 * target_ members holding one party's name, guild and master card.
 */
#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// One invasion made by the player (invade_type 0) or of the player (1).
struct NetInvadeHistory {
    std::uint64_t history_seq = 0;
    std::uint64_t user_seq = 0;
    // Zero is also the default, so an entry whose type was not filled reads as an invasion made by
    // the player.
    std::uint8_t invade_type = 0;
    std::uint8_t clear_step = 0;
    std::uint32_t invade_gold_ore = 0;
    std::uint8_t is_revenge = 0;
    std::uint64_t target_user_seq = 0;
    std::string target_nick_name;
    std::uint32_t target_master_card_index = 0;
    std::string target_guild_name;
    eng::DateTime reg_dt;

    ENG_RECORD(NetInvadeHistory, ENG_FIELD(history_seq), ENG_FIELD(user_seq), ENG_FIELD(invade_type),
               ENG_FIELD(clear_step), ENG_FIELD(invade_gold_ore), ENG_FIELD(is_revenge),
               ENG_FIELD(target_user_seq), ENG_FIELD(target_nick_name), ENG_FIELD(target_master_card_index),
               ENG_FIELD(target_guild_name), ENG_FIELD(reg_dt))
};
