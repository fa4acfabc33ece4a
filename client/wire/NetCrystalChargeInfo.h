#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One crystal charge point.
struct NetCrystalChargeInfo {
    std::int32_t crystalNumber = 0;
    std::int32_t chargePoint = 0;

    ENG_RECORD(NetCrystalChargeInfo, ENG_FIELD(crystalNumber), ENG_FIELD(chargePoint))
};
