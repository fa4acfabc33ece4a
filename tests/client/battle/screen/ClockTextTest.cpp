#include "client/battle/screen/NSceneGameRootGui.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

namespace {

class ClockTextTest : public testsupport::FrameTest {};

TEST_F(ClockTextTest, TheTextFollowsTheShownSecondFromTheFirstCallOnward) {
    auto* gui = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
    struct Step {
        float time;
        const char* shown;
    };
    // The first call at second 0 shows it, a clock that runs down goes back, and the text stays within a
    // second.
    const Step steps[] = {
        {0.3f, "00:00"},    {0.9f, "00:00"},       {59.99f, "00:59"},     {60.0f, "01:00"},
        {61.5f, "01:01"},   {61.9f, "01:01"},      {59.0f, "00:59"},      {-3.0f, "00:00"},
        {3599.5f, "59:59"}, {3600.0f, "01:00:00"}, {3675.2f, "01:01:15"},
    };
    for (const Step& step : steps) {
        gui->SetTime(step.time);
        EXPECT_EQ(gui->TimeText(), step.shown) << step.time;
    }
}

}  // namespace
