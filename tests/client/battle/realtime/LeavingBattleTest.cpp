// The two ways out of the battle scene: back to the screen before it, and on to the next one.
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleTest;
using Stage = NSceneStage;

// InBattle sets up a battle at its reward state over a session whose scene stack is lobby,
// adventure, game, with no destination chosen and a repeat running. The tests then leave by
// ChangePreStage or ChangeToNext, and read the outcome from the session's destination and the
// repeat store.
class LeavingBattleTest : public BattleTest {
protected:
    NRealTurnGameManager* InBattle(NGameMode mode) {
        NRealTurnGameManager* battle =
            MakeBattle<NRealTurnGameManager>(mode, NGameState::NGameState_GameReward);
        m_Session = NSession::sm_Session();
        // InBattle can run twice in one test, so the stack is emptied first; the three pushes then
        // give a known depth of three with the adventure right under the game.
        m_Session->ClearSceneStage();
        m_Session->PushSceneStage(Stage::SceneStage_Lobby);
        m_Session->PushSceneStage(Stage::SceneStage_Aventure);
        m_Session->PushSceneStage(Stage::SceneStage_Game);
        m_Session->SetCurrentStage(Stage::SceneStage_Game);
        m_Session->SetToSceneStage(Stage::SceneStage_None);
        m_Repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
        m_Repeat->StartRepeatGame(mode);
        return battle;
    }

    NSession* m_Session = nullptr;
    NRepeatGameInven* m_Repeat = nullptr;
};

TEST_F(LeavingBattleTest, GoingBackEndsTheRepeatAndReturnsToTheScreenBeforeTheBattle) {
    NRealTurnGameManager* battle = InBattle(NGameMode::Adventure);
    ASSERT_NE(m_Session, nullptr);
    battle->ChangePreStage();
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
    EXPECT_EQ(m_Session->ToSubSceneStage(), Stage::SceneStage_Aventure);
}

TEST_F(LeavingBattleTest, GoingBackDuringAScreenFadeDoesNothing) {
    NRealTurnGameManager* battle = InBattle(NGameMode::Adventure);
    ASSERT_NE(m_Session, nullptr);
    eng::SceneObject::Create("Fade")->AddComponent<NScreenFadeGui>();
    // Checked before going back, so that an unchanged session can be put down to the fade.
    ASSERT_TRUE(NManagerBase::IsScreenFadePresent());
    battle->ChangePreStage();
    EXPECT_TRUE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
    EXPECT_EQ(m_Session->SceneStageStack().size(), 3u);
    EXPECT_EQ(m_Session->ToSceneStage(), Stage::SceneStage_None);
}

TEST_F(LeavingBattleTest, TheTimedWayBackWaitsItsSeconds) {
    NRealTurnGameManager* battle = InBattle(NGameMode::Adventure);
    ASSERT_NE(m_Session, nullptr);
    // The way back changes the scene, which may take the repeat store with it: it is read through a
    // reference that knows when it is gone.
    const eng::Ref<NRepeatGameInven> repeat(m_Repeat);
    // The overload with seconds gives a task that has to be started and advances with the frames.
    // At sixty frames a second, 110 frames are about 1.83 seconds, short of the two; the 20 after
    // them bring it to about 2.17.
    battle->StartTask(battle->ChangePreStage(2.0f));
    eng::testing::RunFrames(110);
    ASSERT_TRUE(repeat.Get());
    EXPECT_TRUE(repeat->IsRepeatGame(NGameMode::Adventure));
    EXPECT_EQ(m_Session->ToSubSceneStage(), Stage::SceneStage_None);
    eng::testing::RunFrames(20);
    EXPECT_TRUE(!repeat.Get() || !repeat->IsRepeatGame(NGameMode::Adventure));
    EXPECT_EQ(m_Session->ToSubSceneStage(), Stage::SceneStage_Aventure);
}

TEST_F(LeavingBattleTest, GoingOnLeadsAnInvasionToItsScreenAndOtherModesToTheLastStoredOne) {
    struct Case {
        NGameMode mode;
        Stage next;
    };
    // The invasion's screen is not on the stack that InBattle builds, so arriving there shows that
    // the mode chose it; the adventure's is the entry under the game.
    for (const Case& c : {Case{NGameMode::Invade, Stage::SceneStage_Invade},
                          Case{NGameMode::Adventure, Stage::SceneStage_Aventure}}) {
        NRealTurnGameManager* battle = InBattle(c.mode);
        ASSERT_NE(m_Session, nullptr);
        battle->ChangeToNext(true);
        EXPECT_EQ(m_Session->ToSceneStage(), c.next) << eng::EnumName(c.mode);
        // The next case makes its own battle and repeat store, so this pair has to be gone first.
        eng::World::DestroyImmediate(&battle->Owner());
        eng::World::DestroyImmediate(&m_Repeat->Owner());
    }
}

}  // namespace
