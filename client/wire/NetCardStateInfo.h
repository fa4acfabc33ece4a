#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// A hero's hit points and mana left in the road trial, in percent.
struct NetCardStateInfo {
    std::uint64_t cardSeq = 0;
    std::uint8_t cardHpRate = 0;
    std::uint8_t cardMpRate = 0;

    ENG_RECORD(NetCardStateInfo, ENG_FIELD(cardSeq), ENG_FIELD(cardHpRate), ENG_FIELD(cardMpRate))
};
