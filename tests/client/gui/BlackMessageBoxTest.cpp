/*
 * Opens and closes the timed black message box through its static functions and watches its life
 * by running frames. The box lives in a static reference shared by all callers, so the tests copy
 * that reference to follow one particular box after it has been closed or replaced. Time is
 * counted in real seconds, whatever the time scale.
 */
#include "client/gui/NManagerBase.h"
#include "client/gui/NPopupBlackMessageBox.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/ClientTest.h"

#include <cstdint>

namespace {

class BlackMessageBoxTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::testing::RunFrames(1);
    }
    // The box is held in a static, so it is closed before the base fixture tears down and cannot
    // carry over into the next test.
    void TearDown() override {
        NPopupBlackMessageBox::ClosePopupBlackMessageBox();
        ClientTest::TearDown();
    }
    // Gives null when no box is open, so callers assert on it before reading its fields.
    static NPopupBlackMessageBox* Box() {
        eng::SceneObject* object = NPopupBlackMessageBox::sm_PopupBloackMessageBox.Get();
        return object ? object->GetComponent<NPopupBlackMessageBox>() : nullptr;
    }
    // Real seconds pass at 60 frames a second.
    static void RunSeconds(float seconds) {
        // The cast drops any fraction of a frame; 0.4 s becomes about 24 frames.
        eng::testing::RunFrames(static_cast<std::int64_t>(seconds * 60.0f));
    }
};

TEST_F(BlackMessageBoxTest, ShowsItsTextForItsDelayInRealTimeAlsoWhilePaused) {
    for (float timeScale : {1.0f, 0.0f}) {
        for (float delay : {2.0f, 5.0f}) {
            SCOPED_TRACE(testing::Message() << "delay " << delay << " time scale " << timeScale);
            eng::Time::SetTimeScale(timeScale);
            NPopupBlackMessageBox::OpenPopupBlackMessageBox(delay, "Season ends soon");
            ASSERT_NE(Box(), nullptr);
            eng::Ref<eng::SceneObject> box = NPopupBlackMessageBox::sm_PopupBloackMessageBox;
            EXPECT_EQ(box->Parent()->Name(), "UI Camera");
            EXPECT_EQ(Box()->m_lbMessage->Text(), "Season ends soon");
            EXPECT_EQ(Box()->m_DelayTime, delay);
            // The two runs bracket the delay: for 2 s the box is checked at about 1.8 s, still
            // open, and at about 2.2 s, gone.
            RunSeconds(delay - 0.2f);
            EXPECT_TRUE(box);
            RunSeconds(0.4f);
            EXPECT_FALSE(box);
            EXPECT_FALSE(NPopupBlackMessageBox::sm_PopupBloackMessageBox);
        }
    }
    eng::Time::SetTimeScale(1.0f);
}

TEST_F(BlackMessageBoxTest, ReopeningReplacesTheBoxAndItsCount) {
    NPopupBlackMessageBox::OpenPopupBlackMessageBox(3.0f, "first");
    eng::Ref<eng::SceneObject> first = NPopupBlackMessageBox::sm_PopupBloackMessageBox;
    RunSeconds(2.0f);
    NPopupBlackMessageBox::OpenPopupBlackMessageBox(3.0f, "second");
    eng::Ref<eng::SceneObject> second = NPopupBlackMessageBox::sm_PopupBloackMessageBox;
    // The replaced box is checked after a frame has run, while the new one must survive that same
    // frame.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(Box()->m_lbMessage->Text(), "second");
    // The first box's three seconds have passed; the second counts its own.
    RunSeconds(2.0f);
    EXPECT_TRUE(second);
    NPopupBlackMessageBox::ClosePopupBlackMessageBox();
    NPopupBlackMessageBox::ClosePopupBlackMessageBox();  // twice is harmless
    eng::testing::RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_FALSE(NPopupBlackMessageBox::sm_PopupBloackMessageBox);
}

TEST_F(BlackMessageBoxTest, MissingCameraIsLoggedAndOpensNothing) {
    eng::testing::LogCapture log;
    // Both are destroyed immediately rather than at the end of a frame, so the open call below
    // already finds neither the manager nor the camera.
    eng::World::DestroyImmediate(&NManagerBase::sm_BaseInstance->Owner());
    eng::World::DestroyImmediate(eng::World::Get().Find("UI Camera"));
    NPopupBlackMessageBox::OpenPopupBlackMessageBox(3.0f, "lost");
    EXPECT_FALSE(NPopupBlackMessageBox::sm_PopupBloackMessageBox);
    EXPECT_TRUE(log.Contains("OpenPopupMessageBox::UI Camera found failed."));
}

}  // namespace
