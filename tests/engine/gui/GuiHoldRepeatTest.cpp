#include "engine/gui/GuiHoldRepeat.h"

#include <gtest/gtest.h>

namespace {

// Held, one step per period of the time given; a long frame gives each of its periods a step; letting go
// and pressing again starts the period over.
TEST(GuiHoldRepeatTest, StepsOncePerPeriodWhileHeld) {
    eng::GuiHoldRepeat repeat(0.5f);
    EXPECT_EQ(repeat.Tick(1.0f), 0) << "not held";
    repeat.Press(true);
    EXPECT_EQ(repeat.Tick(0.25f), 0);
    EXPECT_EQ(repeat.Tick(0.25f), 1);
    EXPECT_EQ(repeat.Tick(1.3f), 2) << "a long frame";
    repeat.Press(false);
    EXPECT_EQ(repeat.Tick(5.0f), 0);
    repeat.Press(true);
    EXPECT_EQ(repeat.Tick(0.45f), 0) << "the time held before counts no more";
    EXPECT_EQ(repeat.Tick(0.05f), 1);
}

}  // namespace
