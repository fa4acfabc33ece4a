#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "client/model/shop/WealthType.h"

#include <cstdint>

// The raid reward table's amounts: what a row of the participation, suppression or basic tab pays, and in
// which raid currency, for the boss's level and difficulty.
struct NRaidRewardGui {
    struct Amount {
        WealthType currency = WealthType::DragonScales;
        int count = 0;
    };
    // menutype 0 participation (3L + 2), 1 suppression (6L + 4), 2 basic (1 + 0.2 x the row's raid level);
    // L is the boss's level, 1 when unknown. Easy pays 0.7 of it and Epic 1.2, rounded half to even; without a
    // known difficulty the amount stays in the first currency.
    static Amount RewardAmount(int menutype, int bossLevel, float joinFactor, float clearFactor,
                               std::uint32_t valueMin, const NLevelOfDifficulty* difficulty);
};
