#pragma once

#include "client/data/NAchieveState.h"

#include <cstdint>
#include <set>

// The achievement progress records of the server's replies.
struct AchievementParser {
    struct Achievement {
        // One achievement's progress: its step, state, count and the condition values still open.
        struct Unit {
            std::uint32_t id = 0;
            std::uint16_t step = 0;
            NAchieveState state = NAchieveState::None;
            std::uint32_t count = 0;
            std::set<std::uint32_t> conditionList;
            std::uint32_t count2 = 0;
            std::set<std::uint32_t> conditionList2;
        };
    };
};
