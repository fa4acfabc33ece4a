#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The formations (NFormationType values) and formation levels of the castle troops.
struct NetCastleFormationInfo {
    std::uint8_t formation_1 = 0;
    std::uint8_t formation_2 = 0;
    std::uint8_t formation_3 = 0;
    std::uint8_t formation_4 = 0;
    std::uint8_t fmt_32_level = 0;
    std::uint8_t fmt_23_level = 0;
    std::uint8_t fmt_41_level = 0;
    std::uint8_t fmt_14_level = 0;

    ENG_RECORD(NetCastleFormationInfo, ENG_FIELD(formation_1), ENG_FIELD(formation_2), ENG_FIELD(formation_3),
               ENG_FIELD(formation_4), ENG_FIELD(fmt_32_level), ENG_FIELD(fmt_23_level),
               ENG_FIELD(fmt_41_level), ENG_FIELD(fmt_14_level))
};
