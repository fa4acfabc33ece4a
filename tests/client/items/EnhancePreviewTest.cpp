// What the item enhance screen's level labels show: levels before and after, the shares of a level rounded
// half to even, and the added points cut at the top level.
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The expected values let the points per level be read off: 6 for grade 1, 24 for grade 2 and 54
// for grade 3, with level 5 as the top.
TEST(EnhancePreviewTest, LevelsSharesAndPointsFollowTheGradesShareOfPoints) {
    struct Case {
        const char* name;
        int grade;
        std::uint32_t points;
        std::uint32_t add;
        int enhance;
        int enhanceTo;
        // Share of the current level already filled: 30 points at 24 a level are 1.25 levels, so
        // level 1 and 25. At the top level it is 0, not 100.
        int percent;
        // Counted from the start of the current level, so it can pass 100: 27 + 54 points at 54 a
        // level give 150.
        int addPercent;
        std::uint32_t current;
        // Points that still count: 29 + 6 would pass 30, so 1 is left.
        std::uint32_t added;
    };
    const std::vector<Case> cases = {
        {"a grade-1 material on a new grade-1 item", 1, 0, 6, 0, 1, 0, 100, 0, 6},
        {"a grade-3 material on a half-way grade-3 item", 3, 27, 54, 0, 1, 50, 150, 27, 54},
        {"points past the top level are cut", 1, 29, 6, 4, 5, 83, 100, 29, 1},
        {"nothing added", 2, 30, 0, 1, 1, 25, 25, 30, 0},
        {"12.5 rounds to the even 12", 2, 3, 0, 0, 0, 12, 12, 3, 0},
        {"37.5 rounds to the even 38", 2, 9, 0, 0, 0, 38, 38, 9, 0},
        {"at the top level", 1, 30, 6, 5, 5, 0, 0, 30, 0},
        {"several levels at once", 1, 0, 20, 0, 3, 0, 333, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NSceneItemEnhanceRootGui::EnhancePreview preview =
            NSceneItemEnhanceRootGui::Preview(c.grade, c.points, c.add);
        EXPECT_EQ(preview.enhance, c.enhance);
        EXPECT_EQ(preview.enhanceTo, c.enhanceTo);
        EXPECT_EQ(preview.percent, c.percent);
        EXPECT_EQ(preview.addPercent, c.addPercent);
        EXPECT_EQ(preview.current, c.current);
        EXPECT_EQ(preview.added, c.added);
    }
}

}  // namespace
