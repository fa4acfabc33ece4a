#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One skill level of a hero.
struct NetCardSkillInfo {
    std::uint64_t card_seq = 0;
    std::uint32_t skill_index = 0;
    std::uint8_t skill_level = 0;

    ENG_RECORD(NetCardSkillInfo, ENG_FIELD(card_seq), ENG_FIELD(skill_index), ENG_FIELD(skill_level))
};
