/*
 * Checks that an alert opened through the static NPlatformManager functions shows the right box
 * and runs its stored actions once, and that the party tracker sends only events its table holds.
 * OpenAlert puts the actions into static fields and opens a box when an instance exists; a tap on
 * the box, or a direct OnClick call on the instance, then runs and clears them. The static fields
 * outlive a test, so the fixture empties them afterwards. Tracker calls are read back from the
 * native bridge, which the fixture resets around each test.
 */
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/base/NPartyTrackManager.h"
#include "client/net/platform/NPlatformManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlatformAlertTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Platform::Reset();
        MakeScreen();
    }
    void TearDown() override {
        // The stored actions are static and capture locals of the test body by reference, so an
        // action left over here would refer to dead variables in the next test.
        NPlatformManager::ClearAction();
        eng::Platform::Reset();
        ClientTest::TearDown();
    }
    static std::string LabelText(const eng::Ref<eng::SceneObject>& box, const std::string& child) {
        eng::SceneObject* object = box ? box->FindChild(child) : nullptr;
        eng::GuiLabel* label = object ? object->GetComponent<eng::GuiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    static bool Tap(const eng::Ref<eng::SceneObject>& box, const std::string& child) {
        return box && eng::testing::TapWidget(box->Path() + "/" + child);
    }
};

// Each form opens its box with its texts, and the box's buttons reach the instance's stored actions.
TEST_F(PlatformAlertTest, EachFormOpensItsBoxWhoseButtonsRunTheActions) {
    eng::SceneObject::Create("Platform")->AddComponent<NPlatformManager>();
    struct Case {
        bool twoButtons;
        const char* button;
        const char* ran;
    };
    const Case cases[] = {
        {false, "Btn_Ok", "accept"}, {true, "Btn_Yes", "accept"}, {true, "Btn_No", "refusal"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Declared inside the loop, so each case starts empty and the comparison below also
        // catches an action that ran twice.
        std::vector<std::string> ran;
        eng::Ref<eng::SceneObject> box;
        if (c.twoButtons) {
            NPlatformManager::OpenAlert(
                "Notice", "retry?", [&ran] { ran.emplace_back("accept"); },
                [&ran] { ran.emplace_back("refusal"); });
            box = NYNMessageBox::sm_YNMessageBox;
            // From the second case on, this also shows that the box of the one-button case has
            // gone.
            EXPECT_FALSE(NOkMessageBox::sm_OkMessageBox);
        } else {
            NPlatformManager::OpenAlert("Notice", "failed", [&ran] { ran.emplace_back("accept"); });
            box = NOkMessageBox::sm_OkMessageBox;
            EXPECT_FALSE(NYNMessageBox::sm_YNMessageBox);
        }
        ASSERT_TRUE(box);
        // The two-button form shows the message only.
        EXPECT_EQ(LabelText(box, "spCaptionText"), c.twoButtons ? "" : "Notice");
        EXPECT_EQ(LabelText(box, "spContentText"), c.twoButtons ? "retry?" : "failed");
        eng::testing::RunFrames(1);
        ASSERT_TRUE(Tap(box, c.button));
        EXPECT_EQ(ran, std::vector<std::string>{c.ran});
        // Either button clears both actions: after a tap on Btn_Yes the refusal that did not run
        // is dropped too.
        EXPECT_FALSE(NPlatformManager::m_AcceptAction || NPlatformManager::m_RefusalAction);
        // The reference turns false once the box is destroyed. Waiting for that, at most 60
        // frames, keeps a closing box out of the next case.
        EXPECT_TRUE(eng::testing::RunUntil([&] { return !box; }, 60));
    }
}

TEST_F(PlatformAlertTest, WithoutAnInstanceNoBoxShows) {
    // The one-button form supplies an accept action only, so the refusal found at the end must
    // come from the second call. Both are kept although no box could open.
    NPlatformManager::OpenAlert("Notice", "first", [] {});
    NPlatformManager::OpenAlert(
        "Notice", "retry?", [] {}, [] {});
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NOkMessageBox::sm_OkMessageBox);
    EXPECT_FALSE(NYNMessageBox::sm_YNMessageBox);
    EXPECT_TRUE(NPlatformManager::m_AcceptAction && NPlatformManager::m_RefusalAction);
}

TEST_F(PlatformAlertTest, TheLatestAlertsActionsRunOnce) {
    auto* alerts = eng::SceneObject::Create("Platform")->AddComponent<NPlatformManager>();
    std::vector<std::string> ran;
    NPlatformManager::OpenAlert("Notice", "first", [&ran] { ran.emplace_back("first"); });
    NPlatformManager::OpenAlert(
        "Notice", "retry?", [&ran] { ran.emplace_back("retry"); }, [&ran] { ran.emplace_back("give up"); });
    // The second OpenAlert replaced the "first" action, so this runs "retry" alone.
    alerts->OnClick_Accept();
    alerts->OnClick_Refusal();  // cleared by the accept
    EXPECT_EQ(ran, std::vector<std::string>{"retry"});

    // An action that opens the next alert keeps that alert's actions.
    NPlatformManager::OpenAlert("Notice", "again", [&ran] {
        // This runs while the outer action is still executing. The outer action must therefore be
        // cleared before it is called; clearing it afterwards would wipe the "next" action stored
        // here.
        NPlatformManager::OpenAlert("Notice", "next", [&ran] { ran.emplace_back("next"); });
    });
    alerts->OnClick_Accept();
    // The first accept ran the outer action and stored "next"; this one runs "next".
    alerts->OnClick_Accept();
    EXPECT_EQ(ran.back(), "next");
}

TEST_F(PlatformAlertTest, WithoutAnInstanceTheActionsWaitStored) {
    bool ran = false;
    NPlatformManager::OpenAlert("Notice", "first", [&ran] { ran = true; });
    ASSERT_TRUE(NPlatformManager::m_AcceptAction);
    // The action was stored before this instance existed, and the instance can still run it
    // because the storage belongs to the class.
    auto* alerts = eng::SceneObject::Create("Platform")->AddComponent<NPlatformManager>();
    alerts->OnClick_Accept();
    EXPECT_TRUE(ran);
}

TEST_F(PlatformAlertTest, TrackerReportsOnlyTheEventsOfItsTable) {
    auto* tracker = eng::SceneObject::Create("Track")->AddComponent<NPartyTrackManager>();
    eng::testing::RunFrames(1);
    tracker->Add_PartyTrackEvent({NPartyTrackManager::NPTE::stage_id, 9, 73781});  // id taken
    // An entry with id 0 is turned down like the one whose id is taken, so the table stays at
    // three.
    tracker->Add_PartyTrackEvent({NPartyTrackManager::NPTE::stage_id, 9, 0});
    ASSERT_EQ(tracker->m_PartyTrackEvents.size(), 3u);
    EXPECT_EQ(tracker->m_PartyTrackEvents[1].param_value, 6);

    eng::NativeBridge& bridge = eng::Platform::GetNativeBridge();
    EXPECT_EQ(bridge.CallsOf("start").size(), 1u);
    eng::testing::LogCapture log;
    // Value 8 has no entry in the table, so nothing goes to the bridge and the log names the
    // parameter and the value.
    NPartyTrackManager::SendCustomEvent(NPartyTrackManager::NPTE::stage_id, 8);
    EXPECT_TRUE(bridge.CallsOf("sendEvent").empty());
    EXPECT_TRUE(log.Contains("no event for stage_id 8"));

    // Value 7 has an entry: the parameter goes out as name and text value, and the event as its
    // number 73900. Index 0 is the first such call.
    NPartyTrackManager::SendCustomEvent(NPartyTrackManager::NPTE::stage_id, 7);
    EXPECT_EQ(bridge.CallsOf("setCustomEventParameter")[0].arguments,
              (std::vector<std::string>{"stage_id", "7"}));
    EXPECT_EQ(bridge.CallsOf("sendEvent")[0].arguments, std::vector<std::string>{"73900"});
}

}  // namespace
