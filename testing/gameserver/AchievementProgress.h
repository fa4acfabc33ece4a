#pragma once

#include <cstdint>
#include <set>

namespace testing_gameserver {

// One account's progress on one achievement, as the server keeps it: the current step, its state (0 running,
// 1 complete with the reward waiting, 2 rewarded), the count so far and the listed conditions still open.
struct AchievementProgress {
    std::uint16_t step = 0;
    std::int32_t state = 0;
    std::uint32_t count = 0;
    std::set<std::uint32_t> open;
};

}  // namespace testing_gameserver
