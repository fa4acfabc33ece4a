/*
 * Builds a post record for tests around one reward from Reward; fields other than group and
 * package stay as NetPostInfo initialises them.
 */
#pragma once

#include "client/model/social/NPostInstance.h"
#include "client/wire/NetPostInfo.h"
#include "tests/support/RewardRecords.h"

#include <cstdint>

namespace testsupport {

// A post of that group carrying one reward.
inline NetPostInfo RewardPost(NRewardReposit reposit, std::uint32_t index, std::uint32_t count,
                              POST_GROUP group = POST_GROUP::GIFT) {
    NetPostInfo post;
    // The cast keeps one byte, so only group values 0 to 255 survive it.
    post.postGroup = static_cast<std::uint8_t>(group);
    post.package = Reward(reposit, index, count);
    return post;
}

}  // namespace testsupport
