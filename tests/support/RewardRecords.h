#pragma once

#include "client/wire/NetRewardData.h"

#include <cstdint>

namespace testsupport {

// One reward of an answer: where it goes, which row and how many.
inline NetRewardData Reward(NRewardReposit reposit, std::uint32_t index, std::uint32_t count) {
    NetRewardData reward;
    reward.RewardReposit = reposit;
    reward.RewardIndex = index;
    reward.RewardCount = count;
    return reward;
}

}  // namespace testsupport
