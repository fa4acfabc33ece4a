#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/NPanelSurvivalIntervalGui.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battletest::BattleTest;
using battletest::SideLog;
using S = NGameState;

class GameClockTest : public BattleTest {
protected:
    // A fighting battle of the mode with both sides, the player's side still fighting.
    NGameManager* Fighting(NGameMode mode) {
        NGameManager* battle = MakeBattleWithSides(mode);
        battle->m_GameState = S::NGameState_BattleBegin;
        m_Deck->m_ProcEnable = true;
        m_Enemy->m_ProcEnable = true;
        SideLog().clear();
        return battle;
    }
};

TEST_F(GameClockTest, EachModesLimitForcesTheLosingSideOnceAtItsWholeSecond) {
    struct Case {
        NGameMode mode;
        float limit;
        const char* forced;
        bool notice;
    };
    // Equal life left in a league battle counts against the defender.
    const Case cases[] = {
        {NGameMode::Adventure, 3600.0f, "deck:PrepairNextWave", true},
        {NGameMode::DeathTemple, 1200.0f, "deck:PrepairNextWave", true},
        {NGameMode::GuildWar, 120.0f, "deck:PrepairNextWave", false},
        {NGameMode::Raid, 300.0f, "deck:PrepairNextWave", false},
        {NGameMode::Challenge, 600.0f, "enemy:PrepairNextWave", false},
    };
    for (const Case& c : cases) {
        NGameManager* battle = Fighting(c.mode);
        battle->SetPlayTime(c.limit - 0.5f);
        eng::testing::RunFrames(4, 0.1f);
        EXPECT_TRUE(SideLog().empty()) << eng::EnumName(c.mode);
        eng::testing::RunFrames(2, 0.1f);
        EXPECT_EQ(SideLog(), std::vector<std::string>{c.forced}) << eng::EnumName(c.mode);
        EXPECT_EQ(static_cast<bool>(NOkMessageBox::sm_OkMessageBox), c.notice) << eng::EnumName(c.mode);
        eng::testing::RunFrames(5, 0.1f);
        EXPECT_EQ(SideLog().size(), 1u) << eng::EnumName(c.mode);
        eng::World::DestroyImmediate(&battle->Owner());
        eng::World::DestroyImmediate(&m_Deck->Owner());
        eng::World::DestroyImmediate(&m_Enemy->Owner());
        if (NOkMessageBox::sm_OkMessageBox) {
            eng::World::DestroyImmediate(NOkMessageBox::sm_OkMessageBox.Get());
        }
    }
}

TEST_F(GameClockTest, AClockSetJustBelowTheAdventureLimitForcesTheStepAtTheLimit) {
    NGameManager* battle = Fighting(NGameMode::Adventure);
    battle->SetPlayTime(3599.5f);
    ASSERT_TRUE(eng::testing::RunUntil([] { return !SideLog().empty(); }, 100, 0.05f));
    EXPECT_GE(battle->PlayTime(), 3600.0f);
    EXPECT_LT(battle->PlayTime(), 3600.05f);
    EXPECT_FALSE(m_Deck->ProcEnable());
}

TEST_F(GameClockTest, OtherModesHaveNoLimit) {
    for (NGameMode mode :
         {NGameMode::CrystalDungeon, NGameMode::Infinity, NGameMode::Dragon, NGameMode::Story}) {
        NGameManager* battle = Fighting(mode);
        battle->SetPlayTime(100000.0f);
        eng::testing::RunFrames(3, 0.1f);
        EXPECT_TRUE(SideLog().empty()) << eng::EnumName(mode);
        eng::World::DestroyImmediate(&battle->Owner());
        eng::World::DestroyImmediate(&m_Deck->Owner());
        eng::World::DestroyImmediate(&m_Enemy->Owner());
    }
}

TEST_F(GameClockTest, TheClockRunsOnlyWhileFightingAndNothingHoldsIt) {
    NGameManager* battle = Fighting(NGameMode::Adventure);
    eng::testing::RunFrames(10, 0.1f);
    EXPECT_NEAR(battle->PlayTime(), 1.0f, 1e-4f);
    struct Hold {
        const char* name;
        std::function<eng::SceneObject*()> make;
    };
    const Hold holds[] = {
        {"pause dialog",
         [] { return &eng::SceneObject::Create("Pause")->AddComponent<NGamePauseDlg>()->Owner(); }},
        {"tactical mode",
         [] {
             auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
             tactical->SetTacticalMode(true);
             return &tactical->Owner();
         }},
        {"tutorial playing",
         [] {
             auto* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
             tutorial->m_TutorialIndex = 3;
             return &tutorial->Owner();
         }},
        {"survival interval panel",
         [] {
             return &eng::SceneObject::Create("Interval")->AddComponent<NPanelSurvivalIntervalGui>()->Owner();
         }},
    };
    for (const Hold& hold : holds) {
        eng::SceneObject* object = hold.make();
        const float before = battle->PlayTime();
        eng::testing::RunFrames(10, 0.1f);
        EXPECT_FLOAT_EQ(battle->PlayTime(), before) << hold.name;
        eng::World::DestroyImmediate(object);
    }
    battle->m_GameState = S::NGameState_IntroWave;
    const float before = battle->PlayTime();
    eng::testing::RunFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(battle->PlayTime(), before);
}

TEST_F(GameClockTest, TheInvasionClockCountsDownThroughEverythingButAPause) {
    NGameManager* battle = MakeBattle(NGameMode::Invade);
    m_Deck = MakeDeck();
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_FLOAT_EQ(battle->PlayTime(), 600.0f);
    m_Deck->m_ProcEnable = true;
    // Tactical mode and the wave intro stop the other clocks, not this one.
    // The mode's own hold of the battle speed is off: the clock's reading of the switch is under test.
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    tactical->SetEnabled(false);
    tactical->SetTacticalMode(true);
    battle->m_GameState = S::NGameState_IntroWave;
    eng::testing::RunFrames(10, 0.1f);
    EXPECT_NEAR(battle->PlayTime(), 599.0f, 1e-3f);
    NSession::SetTimeScale(0.0f);
    eng::testing::RunFrames(10, 0.1f);
    EXPECT_NEAR(battle->PlayTime(), 599.0f, 1e-3f);
    NSession::SetTimeScale(1.0f);
    // Below zero the clock shows zero.
    battle->SetPlayTime(0.5f);
    eng::testing::RunFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(battle->PlayTime(), 0.0f);
}

TEST_F(GameClockTest, TheSlowMotionRampGoesInHoldsAndComesBackOnRealTime) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    NGameOption* option = MakeOption();
    eng::testing::RunFrames(1);
    ASSERT_FLOAT_EQ(NSession::TimeScale(), 1.1f);
    // 3 s with 1 % in (0.03 s) and 10 % out (0.3 s): the hold lasts 2.67 s; all on real time.
    battle->StartTimeScale(3.0f, 0.01f, 0.1f, 0.2f);
    EXPECT_EQ(battle->m_GameTimeScaleData.m_GameTimeScaleStep, 1);
    EXPECT_FLOAT_EQ(battle->m_GameTimeScaleData.m_BaseTimeScale, option->GameAcceleration());
    NGameManager::NGameTimeScaleData& ramp = battle->m_GameTimeScaleData;
    struct Sample {
        int frames;  // of 0.01 real seconds since the start
        int step;
        float lowest;
        float highest;
    };
    const Sample samples[] = {
        {10, 2, 0.2f, 0.2f}, {250, 2, 0.2f, 0.2f}, {285, 3, 0.25f, 1.05f}, {350, 0, 1.1f, 1.1f}};
    int frames = 0;
    for (const Sample& s : samples) {
        eng::testing::RunFrames(s.frames - frames, 0.01f);
        frames = s.frames;
        EXPECT_EQ(ramp.m_GameTimeScaleStep, s.step) << s.frames;
        EXPECT_GE(NSession::TimeScale(), s.lowest - 1e-5f) << s.frames;
        EXPECT_LE(NSession::TimeScale(), s.highest + 1e-5f) << s.frames;
    }

    // Without a ramp in the speed stays as it was until the out-ramp starts from the target.
    NSession::SetTimeScale(1.6f);
    battle->StartTimeScale(1.0f, 0.0f, 0.5f, 0.4f);
    EXPECT_EQ(ramp.m_GameTimeScaleStep, 2);
    ASSERT_TRUE(eng::testing::RunUntil([&ramp] { return ramp.m_GameTimeScaleStep == 3; }, 100, 0.01f));
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.6f);
    eng::testing::RunFrames(1, 0.01f);
    EXPECT_NEAR(NSession::TimeScale(), 0.4f, 0.02f);

    // A ramp of no length does nothing.
    battle->m_GameTimeScaleData = NGameManager::NGameTimeScaleData();
    battle->StartTimeScale(0.0f, 0.1f, 0.1f, 0.2f);
    EXPECT_EQ(battle->m_GameTimeScaleData.m_GameTimeScaleStep, 0);
}

TEST_F(GameClockTest, AFreezeHoldsWhileThePauseDialogIsOpenAndEndsOnRealTime) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    NGameOption* option = MakeOption();
    eng::testing::RunFrames(1);
    for (bool speedUp : {false, true}) {
        option->SetAcceleration(speedUp);
        battle->StartSkillFreeze(nullptr);
        const float length = speedUp ? 0.375f : 0.75f;
        EXPECT_FLOAT_EQ(battle->MonopolyTime(), length);
        EXPECT_FLOAT_EQ(NSession::TimeScale(), speedUp ? 0.82f : 0.32f);
        eng::SceneObject* pause = &eng::SceneObject::Create("Pause")->AddComponent<NGamePauseDlg>()->Owner();
        eng::testing::RunFrames(20, 0.1f);
        EXPECT_FLOAT_EQ(battle->MonopolyTime(), length);
        eng::World::DestroyImmediate(pause);
        eng::testing::RunFrames(static_cast<int>(length / 0.05f) - 1, 0.05f);
        EXPECT_GT(battle->MonopolyTime(), 0.0f);
        eng::testing::RunFrames(2, 0.05f);
        EXPECT_FLOAT_EQ(battle->MonopolyTime(), 0.0f);
        EXPECT_FLOAT_EQ(NSession::TimeScale(), option->GameAcceleration());
    }
}

TEST_F(GameClockTest, TheSkillWaitRunsFasterOnASpedUpBattle) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::RunFrames(1);
    // The wait runs on real time times 1 + max(0, speed - 1.1): 0.25 real seconds end it at speed 2.1.
    for (float speed : {1.1f, 2.1f}) {
        battle->SetSkillWaitTime(0.4f);
        NSession::SetTimeScale(speed);
        eng::testing::RunFrames(5, 0.05f);
        EXPECT_EQ(battle->SkillWaitTime() > 0.0f, speed < 1.5f) << speed;
    }
}

TEST_F(GameClockTest, AFreezeOrTacticalModeHoldsTheTurnQueue) {
    NGameManager* battle = Fighting(NGameMode::Adventure);
    EXPECT_FALSE(battle->IsTurnQueueAction());
    battle->StartSkillFreeze(nullptr);
    EXPECT_TRUE(battle->IsTurnQueueAction());
    battle->ClearMonopolyTime();
    EXPECT_FALSE(battle->IsTurnQueueAction());
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    EXPECT_FALSE(battle->IsTurnQueueAction());
    tactical->SetTacticalMode(true);
    EXPECT_TRUE(battle->IsTurnQueueAction());
    // Tactical mode owns the speed: ending a freeze leaves it alone.
    battle->StartSkillFreeze(nullptr);
    NSession::SetTimeScale(0.5f);
    battle->ClearMonopolyTime();
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 0.5f);
}

}  // namespace
