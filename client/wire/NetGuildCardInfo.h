#pragma once

#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// A hero sent to the guild.
struct NetGuildCardInfo {
    std::uint64_t user_seq = 0;
    std::uint64_t card_seq = 0;
    std::uint32_t card_index = 0;
    std::uint32_t card_exp = 0;
    std::uint32_t card_enhance_point = 0;
    std::uint8_t card_transcendence = 0;
    std::uint32_t costume = 0;
    std::uint8_t card_heir_level = 0;
    std::string nick_name;
    TroopType troop_type = TroopType::None;
    NTroopsNo troop_num = NTroopsNo::TroopsNo_None;
    std::uint8_t troop_slot_pos = 0;

    ENG_RECORD(NetGuildCardInfo, ENG_FIELD(user_seq), ENG_FIELD(card_seq), ENG_FIELD(card_index),
               ENG_FIELD(card_exp), ENG_FIELD(card_enhance_point), ENG_FIELD(card_transcendence),
               ENG_FIELD(costume), ENG_FIELD(card_heir_level), ENG_FIELD(nick_name), ENG_FIELD(troop_type),
               ENG_FIELD(troop_num), ENG_FIELD(troop_slot_pos))
};
