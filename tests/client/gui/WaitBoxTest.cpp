#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

class WaitBoxTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::testing::RunFrames(1);
    }
    static NPopupMessageBox* WaitBox() {
        eng::SceneObject* object = NPopupMessageBox::sm_PopupMessageBox.Get();
        return object ? object->GetComponent<NPopupMessageBox>() : nullptr;
    }
    // Real seconds pass at 60 frames a second.
    static void RunSeconds(float seconds) {
        eng::testing::RunFrames(static_cast<std::int64_t>(seconds * 60.0f));
    }
};

TEST_F(WaitBoxTest, LimitedBoxesCloseAfterTheirTimeOnRealTimeAlsoWhilePaused) {
    struct Case {
        const char* name;
        float lifeTime;
        bool unlimited;
        float openUntil;  // still open just before, closed just after; 0: stays open
    };
    for (float timeScale : {1.0f, 0.0f}) {
        for (const Case& c :
             {Case{"own life time", 3.0f, false, 3.0f}, Case{"no life time", 0.0f, false, 10.0f},
              Case{"unlimited", 3.0f, true, 0.0f}}) {
            SCOPED_TRACE(std::string(c.name) + (timeScale == 0.0f ? " paused" : ""));
            eng::Time::SetTimeScale(timeScale);
            NPopupMessageBox::OpenPopupMessageBox("SystemMSG_WaitForServer", true, c.unlimited);
            ASSERT_NE(WaitBox(), nullptr);
            WaitBox()->m_LifeTime = c.lifeTime;
            eng::Ref<eng::SceneObject> box = NPopupMessageBox::sm_PopupMessageBox;
            EXPECT_EQ(box->Parent()->Name(), "UI Camera");
            EXPECT_TRUE(WaitBox()->m_objSpiral->ActiveSelf());
            if (c.openUntil > 0.0f) {
                RunSeconds(c.openUntil - 0.1f);
                EXPECT_TRUE(box);
                RunSeconds(0.2f);
                EXPECT_FALSE(box);
                EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox);
            } else {
                RunSeconds(70.0f);
                EXPECT_TRUE(box);
                NPopupMessageBox::ClosePopupMessageBox();
                NPopupMessageBox::ClosePopupMessageBox();  // twice is harmless
                eng::testing::RunFrames(1);
                EXPECT_FALSE(box);
            }
        }
    }
}

// Reopening an open box used to keep the first text and flag, hiding an unlimited wait behind a limited one.
TEST_F(WaitBoxTest, ReopeningTakesTheNewTextTheStrongerFlagAndRestartsTheCount) {
    NPopupMessageBox::OpenPopupMessageBox("First", false, false);
    eng::Ref<eng::SceneObject> box = NPopupMessageBox::sm_PopupMessageBox;
    RunSeconds(8.0f);
    NPopupMessageBox::OpenPopupMessageBox("Second", true, true);
    EXPECT_EQ(NPopupMessageBox::sm_PopupMessageBox, box);
    EXPECT_EQ(WaitBox()->m_txDesc->Text(), "Second");
    EXPECT_TRUE(WaitBox()->m_UnLimitWait);
    EXPECT_TRUE(WaitBox()->m_objSpiral->ActiveSelf());
    // A later limited open does not shorten the unlimited wait, nor hide the spinner.
    NPopupMessageBox::OpenPopupMessageBox("Third", false, false);
    EXPECT_TRUE(WaitBox()->m_UnLimitWait);
    EXPECT_TRUE(WaitBox()->m_objSpiral->ActiveSelf());
    RunSeconds(20.0f);
    EXPECT_TRUE(box);
    NPopupMessageBox::ClosePopupMessageBox();

    // A limited box opened again counts its 10 s from the second open.
    NPopupMessageBox::OpenPopupMessageBox("Wait", false, false);
    box = NPopupMessageBox::sm_PopupMessageBox;
    RunSeconds(8.0f);
    NPopupMessageBox::OpenPopupMessageBox("Wait", false, false);
    RunSeconds(8.0f);
    EXPECT_TRUE(box);
    RunSeconds(2.5f);
    EXPECT_FALSE(box);
}

TEST_F(WaitBoxTest, ScreenCoverTimesOutAloneAndBoxesReopenUnderANewScene) {
    NPopupMessageBox::OpenPopupMessageBox("Wait", false, true);
    NPopupMessageBoxScreenCover::OpenPopupMessageBox("Cover", true, false);
    eng::Ref<eng::SceneObject> cover = NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover;
    ASSERT_TRUE(cover);
    RunSeconds(10.5f);
    EXPECT_FALSE(cover);
    EXPECT_TRUE(NPopupMessageBox::sm_PopupMessageBox);

    // A scene change destroys the open box; the next open makes one under the new scene's camera.
    eng::World::DestroyImmediate(NPopupMessageBox::sm_PopupMessageBox.Get());
    EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox);
    NPopupMessageBox::OpenPopupMessageBox("Again", false, false);
    EXPECT_TRUE(NPopupMessageBox::sm_PopupMessageBox);
    EXPECT_EQ(WaitBox()->m_txDesc->Text(), "Again");
}

TEST_F(WaitBoxTest, MissingCameraIsLoggedAndOpensNothing) {
    eng::testing::LogCapture log;
    eng::World::DestroyImmediate(&NManagerBase::sm_BaseInstance->Owner());
    eng::World::DestroyImmediate(eng::World::Get().Find("UI Camera"));
    NPopupMessageBox::OpenPopupMessageBox("Wait", true, false);
    NPopupMessageBoxScreenCover::OpenPopupMessageBox("Wait", true, false);
    NPopupNoTouchBox::OpenPopupNoTouchBox(false);
    EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox ||
                 NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover);
    EXPECT_FALSE(NPopupNoTouchBox::sm_Instance);
    EXPECT_TRUE(log.Contains("OpenPopupMessageBox::UI Camera found failed."));
    EXPECT_TRUE(log.Contains("OpenPopupNoTouchBox::UI Camera found failed."));
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    NPopupMessageBoxScreenCover::ClosePopupMessageBox();
}

TEST_F(WaitBoxTest, BlockerSwallowsTouchesAndClosesAfterItsLimitOnRealTime) {
    struct Case {
        bool unlimited;
        bool second;
        float limit;
    };
    eng::Time::SetTimeScale(0.0f);
    for (const Case& c : {Case{true, false, 60.0f}, Case{false, false, 20.0f}, Case{false, true, 20.0f}}) {
        SCOPED_TRACE(c.unlimited ? "unlimited" : (c.second ? "second layout limited" : "limited"));
        if (c.second) {
            NPopupNoTouchBox::OpenPopupNoTouchBoxV2(c.unlimited);
        } else {
            NPopupNoTouchBox::OpenPopupNoTouchBox(c.unlimited);
        }
        ASSERT_TRUE(NPopupNoTouchBox::sm_Instance);
        eng::Ref<NPopupNoTouchBox> blocker = NPopupNoTouchBox::sm_Instance;
        EXPECT_EQ(blocker->m_waitMessage->Owner().ActiveSelf(), c.unlimited);
        eng::testing::RunFrames(1);
        // A tap anywhere lands on the blocker, not on what lies behind it.
        EXPECT_TRUE(eng::testing::TapWidget(blocker->Owner().Path()));
        RunSeconds(c.limit - 0.2f);
        EXPECT_TRUE(blocker);
        RunSeconds(0.4f);
        EXPECT_FALSE(blocker);
        EXPECT_FALSE(NPopupNoTouchBox::sm_Instance);
    }
}

TEST_F(WaitBoxTest, ReopeningTheBlockerReplacesItAndRestartsFromZeroWithTheNewFlag) {
    NPopupNoTouchBox::OpenPopupNoTouchBox(false);
    eng::Ref<NPopupNoTouchBox> first = NPopupNoTouchBox::sm_Instance;
    RunSeconds(15.0f);
    NPopupNoTouchBox::OpenPopupNoTouchBox(true);
    eng::Ref<NPopupNoTouchBox> second = NPopupNoTouchBox::sm_Instance;
    EXPECT_NE(first, second);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(first);
    RunSeconds(30.0f);
    EXPECT_TRUE(second);
    EXPECT_TRUE(second->m_UnLimitWait);
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(second);
}

}  // namespace
