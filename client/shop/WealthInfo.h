#pragma once

#include "engine/text/TimeSpan.h"

#include <cstdint>

// One auto-charging resource of the player.
struct WealthInfo {
    std::uint32_t Count = 0;
    std::uint32_t AutoChargeMaxCount = 0;
    eng::TimeSpan RemainedUpdaetTime;
    double AutoCharge = 0.0;
};
