/*
 * Checks that the skill popup stops battle time while open and lets it run again once closed,
 * unless the tactical mode is on, when the scale stays untouched. The fixture sets up the scene
 * objects and a popup template; the test then opens and closes the popup through its static calls
 * and reads the speed back from NSession.
 */
#include "client/battle/screen/NInGameSkillInfoPopup.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

namespace {

class SkillInfoPopupTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        eng::SceneObject::Create("UI Camera");
        m_Tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
        // The mode's own hold of the battle speed is off: the popup's reading of the switch is under test.
        m_Tactical->SetEnabled(false);
        NObjectTemplate::Register(NInGameSkillInfoPopup::kPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NInGameSkillInfoPopup>(); });
    }
    void TearDown() override {
        // The time scale is engine-wide, and the last case leaves it at 0.7.
        eng::Time::SetTimeScale(1.0f);
        FrameTest::TearDown();
    }
    NTacticalSystemGui* m_Tactical = nullptr;
};

TEST_F(SkillInfoPopupTest, ThePopupPausesTheBattleUnlessTheTacticalModeHoldsIt) {
    struct Case {
        bool tactical;
        float scaleOpen;
        float scaleClosed;
    };
    // Without a battle's options the speed comes back as 1.
    for (const Case& c : {Case{false, 0.0f, 1.0f}, Case{true, 0.7f, 0.7f}}) {
        m_Tactical->SetTacticalMode(c.tactical);
        // 0.7 differs from both 0 and 1, so a paused, a reset and an untouched speed can be told
        // apart: the first case goes 0.7, 0, 1, the second stays at 0.7.
        eng::Time::SetTimeScale(0.7f);
        NInGameSkillInfoPopup::OpenInGameSkillInfoPopup(nullptr, nullptr);
        eng::testing::RunFrames(1);
        ASSERT_TRUE(NInGameSkillInfoPopup::sm_Instance) << c.tactical;
        EXPECT_FLOAT_EQ(NSession::TimeScale(), c.scaleOpen) << c.tactical;
        NInGameSkillInfoPopup::CloseInGameSkillInfoPopup();
        EXPECT_FALSE(NInGameSkillInfoPopup::sm_Instance);
        eng::testing::RunFrames(1);
        EXPECT_FLOAT_EQ(NSession::TimeScale(), c.scaleClosed) << c.tactical;
    }
}

}  // namespace
