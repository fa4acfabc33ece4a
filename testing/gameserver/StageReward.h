#pragma once

#include "client/wire/NRewardReposit.h"
#include "client/wire/NRewardWay.h"

#include <cstdint>
#include <vector>

namespace testing_gameserver {

// One entry of a reward row that a clear or a claim can grant: how it is earned (Clear, First, Drop, ...),
// where it lands, which item or hero, how many (drawn from count to countMax; a countMax below count means
// exactly count), and its chance in percent. An entry drawn from a chance table lists what it can yield in
// picks, each with its weight: one pick is drawn and replaces the index.
struct StageReward {
    struct Pick {
        std::uint32_t index = 0;
        float weight = 0.0f;
    };
    NRewardWay way = NRewardWay::None;
    NRewardReposit reposit = NRewardReposit::None;
    std::uint32_t index = 0;
    std::uint32_t count = 0;
    float chance = 0.0f;
    std::uint32_t countMax = 0;
    std::vector<Pick> picks{};
};

}  // namespace testing_gameserver
