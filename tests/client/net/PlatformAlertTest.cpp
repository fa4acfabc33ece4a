#include "client/net/NPartyTrackManager.h"
#include "client/net/NPlatformManager.h"
#include "engine/core/SceneObject.h"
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
        NPlatformManager::ClearAction();
        eng::Platform::Reset();
        ClientTest::TearDown();
    }
};

TEST_F(PlatformAlertTest, TheLatestAlertsActionsRunOnce) {
    auto* alerts = eng::SceneObject::Create("Platform")->AddComponent<NPlatformManager>();
    std::vector<std::string> ran;
    NPlatformManager::OpenAlert("Notice", "first", [&ran] { ran.emplace_back("first"); });
    NPlatformManager::OpenAlert(
        "Notice", "retry?", [&ran] { ran.emplace_back("retry"); }, [&ran] { ran.emplace_back("give up"); });
    alerts->OnClick_Accept();
    alerts->OnClick_Refusal();  // cleared by the accept
    EXPECT_EQ(ran, std::vector<std::string>{"retry"});

    // An action that opens the next alert keeps that alert's actions.
    NPlatformManager::OpenAlert("Notice", "again", [&ran] {
        NPlatformManager::OpenAlert("Notice", "next", [&ran] { ran.emplace_back("next"); });
    });
    alerts->OnClick_Accept();
    alerts->OnClick_Accept();
    EXPECT_EQ(ran.back(), "next");
}

TEST_F(PlatformAlertTest, WithoutAnInstanceTheActionsWaitStored) {
    bool ran = false;
    NPlatformManager::OpenAlert("Notice", "first", [&ran] { ran = true; });
    ASSERT_TRUE(NPlatformManager::m_AcceptAction);
    auto* alerts = eng::SceneObject::Create("Platform")->AddComponent<NPlatformManager>();
    alerts->OnClick_Accept();
    EXPECT_TRUE(ran);
}

TEST_F(PlatformAlertTest, TrackerReportsOnlyTheEventsOfItsTable) {
    auto* tracker = eng::SceneObject::Create("Track")->AddComponent<NPartyTrackManager>();
    eng::testing::RunFrames(1);
    tracker->Add_PartyTrackEvent({NPartyTrackManager::NPTE::stage_id, 9, 73781});  // id taken
    tracker->Add_PartyTrackEvent({NPartyTrackManager::NPTE::stage_id, 9, 0});
    ASSERT_EQ(tracker->m_PartyTrackEvents.size(), 3u);
    EXPECT_EQ(tracker->m_PartyTrackEvents[1].param_value, 6);

    eng::NativeBridge& bridge = eng::Platform::GetNativeBridge();
    EXPECT_EQ(bridge.CallsOf("start").size(), 1u);
    eng::testing::LogCapture log;
    NPartyTrackManager::SendCustomEvent(NPartyTrackManager::NPTE::stage_id, 8);
    EXPECT_TRUE(bridge.CallsOf("sendEvent").empty());
    EXPECT_TRUE(log.Contains("no event for stage_id 8"));

    NPartyTrackManager::SendCustomEvent(NPartyTrackManager::NPTE::stage_id, 7);
    EXPECT_EQ(bridge.CallsOf("setCustomEventParameter")[0].arguments,
              (std::vector<std::string>{"stage_id", "7"}));
    EXPECT_EQ(bridge.CallsOf("sendEvent")[0].arguments, std::vector<std::string>{"73900"});
}

}  // namespace
