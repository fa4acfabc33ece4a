#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The level of each of the four formations after a formation box was used; its reply handler stores them
// as the account's formation levels (NUserInstance::SetCampTypeLevel of types 32, 23, 41 and 14).
struct NFormationLevel {
    std::uint8_t Formation_32 = 0;
    std::uint8_t Formation_23 = 0;
    std::uint8_t Formation_41 = 0;
    std::uint8_t Formation_14 = 0;

    ENG_RECORD(NFormationLevel, ENG_FIELD(Formation_32), ENG_FIELD(Formation_23), ENG_FIELD(Formation_41),
               ENG_FIELD(Formation_14))
};
