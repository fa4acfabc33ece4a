/*
 * Drives the pause dialog through tables of cases: what it does to the battle speed, which exit
 * question it words, and what leaving does. The tests talk to it through shared state: the
 * session's static time scale, the dialog's static instance, the current battle and the repeat
 * inventory. Each row therefore destroys the dialog or battle it made before the next row makes
 * its own.
 */
#include "client/battle/NGameOption.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battletest::BattleTest;
using S = NGameState;

// A battle that notes its exit report and its return to the previous scene.
class ExitRecordingBattle : public NGameManager {
    // Pairs with the ENG_OPERATIONS line at the end of the file, which stands outside the
    // anonymous namespace.
    ENG_CLASS(ExitRecordingBattle, NGameManager)
public:
    // Neither override calls its base, so a row only records the calls, in the order in which they
    // came.
    void OnGameExitGame() override { m_Calls.emplace_back("exit"); }
    void ChangePreStage() override { m_Calls.emplace_back("back"); }
    std::vector<std::string> m_Calls;
};

class PauseDialogTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Stored settings outlive a test, so they are wiped here to keep a saved option from
        // deciding the speed in the next one.
        eng::Settings::Main().DeleteAll();
    }
    // Runs one frame before returning, so the dialog has had its first update when the caller
    // looks at it. The caller destroys its owner.
    NGamePauseDlg* Open() {
        auto* dialog = eng::SceneObject::Create("Pause")->AddComponent<NGamePauseDlg>();
        eng::testing::RunFrames(1, 0.05f);
        return dialog;
    }
};

TEST_F(PauseDialogTest, TheDialogHoldsTheSpeedAtZeroAndClosingGivesBackTheRightSpeed) {
    MakeBattle(NGameMode::Adventure);
    ASSERT_NE(NSession::sm_Session(), nullptr);
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Game);
    NGameOption* option = MakeOption();
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    struct Case {
        const char* name;
        bool speedUp;
        bool tacticalOpen;
        float after;
    };
    // Option and tactical screen are shared by the rows, so each row sets both. The last row has
    // the speed-up on as well: 0.0 rather than 1.6 shows that tactical mode wins over it.
    const Case cases[] = {
        {"normal speed", false, false, 1.1f},
        {"speed-up", true, false, 1.6f},
        {"tactical mode keeps its frozen speed", true, true, 0.0f},
    };
    for (const Case& c : cases) {
        option->SetAcceleration(c.speedUp);
        tactical->SetTacticalMode(c.tacticalOpen ? NTacticalMode::Select_Hero : NTacticalMode::Select_None);
        NGamePauseDlg* dialog = Open();
        EXPECT_FLOAT_EQ(NSession::TimeScale(), 0.0f) << c.name;
        // Another writer of the speed (the speed button) cannot resume the battle.
        NSession::SetTimeScale(2.4f);
        // The frame gives the dialog its turn after the 2.4 was written; holding the zero only on
        // opening would not be enough.
        eng::testing::RunFrames(1, 0.05f);
        EXPECT_FLOAT_EQ(NSession::TimeScale(), 0.0f) << c.name;
        eng::World::DestroyImmediate(&dialog->Owner());
        // No frame runs after the destruction, so the speed must be given back during it. It is
        // worked out from option and tactical mode: 1.1 in the first row, not the 2.4 written
        // last.
        EXPECT_FLOAT_EQ(NSession::TimeScale(), c.after) << c.name;
        EXPECT_FALSE(NGamePauseDlg::sm_Instance);
    }
}

TEST_F(PauseDialogTest, TheExitQuestionFollowsTheModeAndWarnsOfTheRepeatWhileTheBattleRuns) {
    const testsupport::TestTerms terms{{"Message_Friend_Pvp_Exit", "Leave the match?"},
                                       {"Message_Challange_Exit", "Leave the league?"},
                                       {"Message_Option_ExitGame_BattleTest", "Leave the test?"},
                                       {"Message_Option_ExitGame", "Leave?"},
                                       {"Message_InGame_CancleAutoRepeat", "The repeat ends."}};
    auto* repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
    struct Case {
        NGameMode mode;
        S state;
        bool repeating;
        const char* message;
    };
    // The first and last rows share mode and repeat and differ only in the state: once the battle
    // is cleared, both the mode's own question and the warning go. GameClearWait still counts as
    // running.
    const Case cases[] = {
        {NGameMode::PvPFriend, S::NGameState_BattleBegin, true, "Leave the match?\nThe repeat ends."},
        {NGameMode::Challenge, S::NGameState_BattleBegin, false, "Leave the league?"},
        {NGameMode::GameView, S::NGameState_IntroWave, false, "Leave the test?"},
        {NGameMode::Adventure, S::NGameState_GameClearWait, true, "Leave?\nThe repeat ends."},
        {NGameMode::PvPFriend, S::NGameState_GameClear, true, "Leave?"},
    };
    for (const Case& c : cases) {
        NGameManager* battle = MakeBattle(c.mode, c.state);
        // The repeat inventory outlives the rows, so a row without a repeat must not inherit the
        // series of the row before.
        repeat->StopRepeatGame();
        if (c.repeating) {
            repeat->StartRepeatGame(c.mode);
        }
        EXPECT_EQ(NGamePauseDlg::ExitMessage(), c.message) << eng::EnumName(c.mode);
        eng::World::DestroyImmediate(&battle->Owner());
    }
}

TEST_F(PauseDialogTest, ExitIsRefusedInTheFirstTutorialsAndOtherwiseReportedOnlyWhileTheBattleRuns) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    auto* repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
    struct Case {
        int tutorial;
        S state;
        std::vector<std::string> calls;
        bool closes;
    };
    // Tutorial 14 is the last that refuses and 15 the first that lets the player out. A running
    // battle reports its exit before going back; a cleared one only goes back.
    const Case cases[] = {
        {14, S::NGameState_BattleBegin, {}, false},
        {15, S::NGameState_BattleBegin, {"exit", "back"}, true},
        {15, S::NGameState_GameClear, {"back"}, true},
    };
    for (const Case& c : cases) {
        user->SetLastTutorialIndex(c.tutorial);
        auto* battle = MakeBattle<ExitRecordingBattle>(NGameMode::Adventure, c.state);
        // Started anew for each row, because a successful exit in the row before has ended the
        // series.
        repeat->StartRepeatGame(NGameMode::Adventure);
        NGamePauseDlg* dialog = Open();
        dialog->OnExitGame();
        EXPECT_EQ(battle->m_Calls, c.calls) << c.tutorial;
        // The dialog only marks itself for closing here, so it can still be read after the call.
        EXPECT_EQ(dialog->m_WillClose, c.closes) << c.tutorial;
        EXPECT_EQ(repeat->IsRepeatGame(NGameMode::Adventure), !c.closes) << "leaving ends the repeat";
        eng::World::DestroyImmediate(&dialog->Owner());
        eng::World::DestroyImmediate(&battle->Owner());
    }
}

}  // namespace

ENG_OPERATIONS(ExitRecordingBattle)
