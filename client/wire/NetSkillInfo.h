/*
 * Ties a skill's index and level to its card and repeats that card's growth, so a row can be read
 * without the card's own record.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One skill of a hero with the hero's growth.
struct NetSkillInfo {
    std::uint64_t card_seq = 0;
    std::uint32_t card_index = 0;
    std::uint32_t card_enchance = 0;
    std::uint8_t card_promotion = 0;
    std::uint32_t skill_index = 0;
    std::uint8_t skill_level = 0;

    ENG_RECORD(NetSkillInfo, ENG_FIELD(card_seq), ENG_FIELD(card_index), ENG_FIELD(card_enchance),
               ENG_FIELD(card_promotion), ENG_FIELD(skill_index), ENG_FIELD(skill_level))
};
