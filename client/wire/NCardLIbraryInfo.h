#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One entry of the hero library: a hero kind the account has owned, and whether one of that kind reached the
// top hero level.
struct NCardLIbraryInfo {
    std::uint32_t card_index = 0;
    bool is_max_level = false;

    ENG_RECORD(NCardLIbraryInfo, ENG_FIELD(card_index), ENG_FIELD(is_max_level))
};
