// The invasion screen: its two modes and their reservation, back, the questions before a search or a series
// of invasions (a running shield, a full ore storage), and the information asked again after a day change.
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NYNMessageBoxV2.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <string>
#include <vector>

namespace {

// Drives the invasion screen against the test server and checks what it shows, asks and sends. A
// test opens the screen from its template through OpenScreen, after setting the statics the screen
// reads when it starts, and then calls the tap handlers directly. SetBase prepares the shared
// store so that a shield or a full storage raises its question or stays quiet. Requests wait in a
// queue, so a test runs RunQueue before it counts posts by packet name.
class InvadeScreenTest : public modestest::ModeServerTest {
public:
    using Mode = NSceneInvadeRootGui::eMode;

    void SetUp() override {
        ModeServerTest::SetUp();
        // The component lives on an object of its own, apart from the screen, so the series state
        // can be read through m_Repeat whatever happens to the screen.
        m_Repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
    }
    void TearDown() override {
        // The reservation is static and outlasts the screen, so a test that failed before the
        // screen took it would otherwise open the next test's screen in the troop mode.
        NSceneInvadeRootGui::SetModeReservation(Mode::Info);
        ModeServerTest::TearDown();
    }
    NSceneInvadeRootGui* OpenScreen() {
        // A missing template gives a null screen, which the tests assert on. The frame lets the
        // screen start, which is when it takes the reservation, before a test looks at it.
        std::optional<NObjectTemplate> screen = NObjectTemplate::Find(NInvadeManager::kMainGuiPath);
        eng::SceneObject* object = screen ? screen->Instantiate() : nullptr;
        eng::testing::RunFrames(1);
        return object ? object->GetComponent<NSceneInvadeRootGui>() : nullptr;
    }
    static std::string AskedYesNo() {
        NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get();
        return box ? box->MESSAGE() : std::string();
    }
    // Full ore storage for the mine's level, and a shield until the given time.
    void SetBase(bool fullStorage, eng::DateTime shieldEnd) {
        m_Invade->m_MineEnhance = 1;
        // The capacity is worked out from the mine level, so m_MineEnhance has to be set first.
        // Level 1 holds 5500.
        m_Invade->m_Gold_Ore = fullStorage ? static_cast<std::uint32_t>(m_Invade->GetGoldOreStorageMax()) : 0;
        m_Invade->m_ShieldTime = shieldEnd;
    }
    NRepeatGameInven* m_Repeat = nullptr;
};

TEST_F(InvadeScreenTest, AReservedTroopModeOpensOnceAndBackReturnsToTheInformation) {
    NSceneInvadeRootGui::SetModeReservation(Mode::Troop);
    NSceneInvadeRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Current_Mode(), Mode::Troop);
    EXPECT_TRUE(screen->m_ModeGuis[1].Get()->ActiveSelf());
    EXPECT_FALSE(screen->m_ModeGuis[0].Get()->ActiveSelf());
    EXPECT_EQ(screen->m_lbBack.Get()->Text(), NUtil::Localize("Label_Invade_Manager"));
    EXPECT_EQ(NSceneInvadeRootGui::ModeReservation(), Mode::Info) << "taken by the start";

    // Back in the troop mode changes the mode and keeps the screen, so the same instance must
    // still be registered afterwards.
    screen->ChangeToPreSceneStage();
    EXPECT_EQ(screen->Current_Mode(), Mode::Info);
    EXPECT_TRUE(screen->m_ModeGuis[0].Get()->ActiveSelf());
    EXPECT_EQ(screen->m_lbBack.Get()->Text(), NUtil::Localize("Label_Invade"));
    EXPECT_EQ(NSceneInvadeRootGui::sm_Instance.Get(), screen) << "back in the troop mode stays on the screen";
}

TEST_F(InvadeScreenTest, LeavingTheScreenGivesBackTheSelectedTroop) {
    NCardTroopInven::SetSelectedTroopsNo(2);
    NSceneInvadeRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Troop 2 was selected before the screen opened and 3 while it was open. Destroying the screen
    // must bring back 2, and destroying it immediately lets the next line check that without
    // running a frame.
    NCardTroopInven::SetSelectedTroopsNo(3);
    eng::World::DestroyImmediate(&screen->Owner());
    EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), 2);
}

TEST_F(InvadeScreenTest, ASearchAsksAboutARunningShieldThenAFullStorage) {
    NSceneInvadeRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* name;
        bool full;
        double shieldSeconds;  // from now
        std::vector<std::string> asked;
    } cases[] = {
        {"shield and full", true, 3600.0, {"Message_Invade_Shield_Release", "Message_Invade_Already_GoldOre_Max"}},
        // The test is strictly later: a shield ending by now asks nothing.
        {"shield over", false, -1.0, {}},
        {"full only", true, -1.0, {"Message_Invade_Already_GoldOre_Max"}},
    };
    // The server's count runs on through the cases, so the expected total rises 1, 2, 3, one
    // search per case.
    std::size_t searches = 0;
    for (const Case& c : cases) {
        SetBase(c.full, NSession::ServerNow().AddSeconds(c.shieldSeconds));
        screen->OnClick_FindTheMatch();
        // Each question answered yes once, in the order they come.
        std::vector<std::string> asked;
        // Two questions are the longest chain here. The third round gives a question that wrongly
        // came back the chance to be recorded and fail the comparison.
        for (int step = 0; step < 3; ++step) {
            NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get();
            NYNMessageBoxV2* full = NYNMessageBoxV2::sm_Instance.Get();
            // A question still open holds its yes record.
            if (box && box->m_EventYes) {
                asked.push_back(box->MESSAGE() == NUtil::Localize("Message_Invade_Shield_Release")
                                    ? "Message_Invade_Shield_Release"
                                    : box->MESSAGE());
                box->OnClick_Yes();
            } else if (full && NYNMessageBoxV2::sm_YesMessageBoxEvent) {
                asked.push_back("Message_Invade_Already_GoldOre_Max");
                full->OnClick_Yes();
            }
            eng::testing::RunFrames(1);
        }
        EXPECT_EQ(asked, c.asked) << c.name;
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("InvadeFindMatch"), ++searches) << c.name;
        EXPECT_FALSE(m_Invade->IsRevengeState);
    }
}

TEST_F(InvadeScreenTest, TheSeriesStartsWithItsStopConditionsOnceConfirmed) {
    NSceneInvadeRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // An empty storage and a shield that ended long ago leave the stop conditions as the first
    // question.
    SetBase(false, eng::DateTime::MinValue());
    screen->OnClick_Consecutively();
    EXPECT_EQ(AskedYesNo(), NUtil::Localize("Invade_Consecutively_condition"));
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Invade)) << "nothing before the answer";
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    EXPECT_TRUE(m_Repeat->IsRepeatGame(NGameMode::Invade));
    EXPECT_EQ(m_Repeat->GetStopOptionCurrent(NRepeatGameInven::StopOption::RepeatCount), 0);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("InvadeFindMatch"), 1u);
}

TEST_F(InvadeScreenTest, ADayChangeAsksTheInformationOnceAndItsAnswerRedrawsTheScreen) {
    NSceneInvadeRootGui* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Blanked so that the title found at the end can come from nothing but a redraw.
    screen->m_lbBack.Get()->SetText("");
    screen->SetRefreshInfo(true);
    // Two frames, so a flag left standing after the first request would ask a second time and
    // break the count of one.
    eng::testing::RunFrames(2);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("InvadeInfo"), 1u);
    EXPECT_FALSE(screen->m_RefreshInfo);
    EXPECT_EQ(screen->m_lbBack.Get()->Text(), NUtil::Localize("Label_Invade")) << "redrawn by the answer";
}

}  // namespace
