/*
 * Holds one entry of NetSkillMacroData's list: its order, card group, skill and a wait of at most
 * 255 seconds.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One step of a skill macro.
struct NetSkillMacroInfo {
    std::uint8_t macro_order = 0;
    std::int32_t card_group = 0;
    std::int32_t skill_index = 0;
    std::uint8_t macro_wait_sec = 0;

    ENG_RECORD(NetSkillMacroInfo, ENG_FIELD(macro_order), ENG_FIELD(card_group), ENG_FIELD(skill_index),
               ENG_FIELD(macro_wait_sec))
};
