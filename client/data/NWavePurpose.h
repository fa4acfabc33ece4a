#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The goal of an enemy wave.
ENG_ENUM(
    NWavePurpose, std::int32_t,
    (Eliminate)(Protect)(SurvivalTime)(SurvivalWave)(SurvivalWave10s)(SurvivalWave5s)(SurvivalTimeWave10s)(SurvivalTimeWave5s)(Max))
