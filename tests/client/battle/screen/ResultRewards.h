/*
 * Fills a NetRewardData in one call, so that tests can list a result's rewards inline, with index
 * 0 unless one is given.
 */
#pragma once

#include "client/wire/NetRewardData.h"

#include <cstdint>

namespace resulttest {

// One reward entry of a result.
inline NetRewardData Reward(NRewardReposit reposit, NRewardWay way, std::uint32_t count,
                            std::uint32_t index = 0) {
    NetRewardData reward;
    reward.RewardReposit = reposit;
    reward.RewardWay = way;
    reward.RewardCount = count;
    reward.RewardIndex = index;
    return reward;
}

}  // namespace resulttest
