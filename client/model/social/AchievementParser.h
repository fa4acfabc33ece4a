#pragma once

#include "client/data/NAchieveState.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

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

        // The progress text of a reply: records separated by "|", each
        // "id:step:state:count:conditions:count2:conditions2" with the condition values separated by ","
        // (fields from the fourth on may be left out). A record that does not read (a field not a number or
        // out of range, an unknown state, no id) is logged and skipped; empty records are ignored.
        static std::vector<Unit> Parse(std::string_view text);
    };
};
