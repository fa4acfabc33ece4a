/*
 * Checks when the player's side counts as beaten and what the battle does about it. The first two
 * tests fill the roster with hand-made units and ask IsAnnihilation directly, so no frame has to
 * pass. The later ones go through the running battle: SetStage fixes the mode, Init readies the
 * deck manager, units are enlisted, and BeginBattle arms the check last, so that it finds the
 * roster complete. The outcome is then read from the game state, the wave index and the notices on
 * screen.
 */
#include "tests/client/battle/NDeckManagerFixture.h"
#include "tests/client/battle/UltimateCaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace decktest;
using namespace heroes::troops;

TEST_F(DeckManagerTest, SideIsBeatenOnceNothingButFallenHeroesAndSpentSummonsRemain) {
    struct Unit {
        // Goes into the roster record, not into the unit itself.
        bool dead;
        // Matters for a summon only: the living hero below also has 0 here and still keeps the
        // side in the fight.
        float lifeTime;
        bool summoned;
    };
    struct Case {
        const char* name;
        std::vector<Unit> units;
        bool beaten;
    };
    const Case cases[] = {
        {"no unit at all", {}, true},
        {"every hero fallen", {{true, 0, false}, {true, 0, false}}, true},
        {"fallen heroes and spent summons", {{true, 0, false}, {false, 0, true}}, true},
        {"a summon with time left", {{true, 0, false}, {false, 2.5f, true}}, false},
        {"a living hero", {{true, 0, false}, {false, 0, false}}, false},
    };
    SetStage(NGameMode::Adventure);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one deck manager, so units left from the case before would count in this
        // one.
        m_Deck->m_PlayerList.clear();
        // The owner is not put in the roster. It only marks its units as summons and adds no
        // living unit to the side.
        NPlayer* owner = eng::SceneObject::Create("Owner")->AddComponent<NPlayer>();
        for (const Unit& u : c.units) {
            Enlist(u.dead, 1001, u.lifeTime, u.summoned ? owner : nullptr);
        }
        EXPECT_EQ(m_Deck->IsAnnihilation(), c.beaten);
    }
}

// A protected wave is lost as soon as the protected group's unit is down or gone, even while others fight.
TEST_F(DeckManagerTest, ProtectWaveIsLostOnceTheProtectedUnitIsDownOrGone) {
    struct Case {
        const char* name;
        bool protectedPresent;
        bool protectedDead;
        bool othersDead;
        bool beaten;
    };
    const Case cases[] = {
        {"protected unit and a fighter stand", true, false, false, false},
        {"protected unit stands alone", true, false, true, false},
        {"protected unit down", true, true, false, true},
        {"protected unit gone", false, false, false, true},
    };
    NStageData& stage = SetStage(NGameMode::Adventure);
    NSpawnTroopData wave;
    wave.m_WavePurpose = NWavePurpose::Protect;
    // Card 1003 is the hero of group 42 in the fixture's tables, while the fighter 1001 belongs to
    // group 40. Only the unit enlisted as 1003 is therefore the protected one.
    wave.m_PurposeValue = 42;
    stage.m_SpawnWaveTroop0 = wave;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Deck->m_PlayerList.clear();
        Enlist(c.othersDead, 1001);
        // A unit that is gone has no roster record at all, unlike one that is down. With the last
        // case the roster holds a single living fighter, and the side is still beaten.
        if (c.protectedPresent) {
            Enlist(c.protectedDead, 1003);
        }
        EXPECT_EQ(m_Deck->IsAnnihilation(), c.beaten);
    }
}

// A side whose heroes are down still waits for an ultimate that plays out; the first frame after it ends
// the side is beaten, its spent summons counting as out.
TEST_F(DeckManagerTest, SideWithAnUltimatePlayingIsBeatenOnlyOnceItEnds) {
    SetStage(NGameMode::Adventure);
    m_Deck->Init();
    NPlayer* caster = Enlist(true);
    Enlist(false, 1002, 0.0f, caster);  // its summon, whose time is up
    NAiBase* ai = testsupport::PlayUltimate(*caster);
    // Without a playing ultimate the side would be beaten in the first frame, and the checks below
    // would say nothing about waiting.
    ASSERT_TRUE(ai->IsUltimateSkillSync());

    BeginBattle();
    // Several frames pass to show that the check stays armed while it waits: the wave index does
    // not move and ProcEnable remains true.
    eng::testing::RunFrames(3);
    EXPECT_EQ(m_Battle->GetGameState(), NGameState::NGameState_BattleBegin);
    EXPECT_EQ(m_Deck->m_WaveIndex, 0);
    EXPECT_TRUE(m_Deck->ProcEnable());

    ai->StopSkillSync();
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Battle->GetGameState(), NGameState::NGameState_GameOverWait);
    EXPECT_EQ(m_Deck->m_WaveIndex, 1);
}

TEST_F(DeckManagerTest, BeatenSideEndsTheBattleByMode) {
    struct Case {
        NGameMode mode;
        NGameState state;
        // Null stands for a mode that shows no notice.
        const char* notice;
    };
    // The stage view and the arena keep their state and stay silent, yet the check is used up
    // there too: the wave index and ProcEnable are expected to change in each mode alike.
    const Case cases[] = {
        {NGameMode::Adventure, NGameState::NGameState_GameOverWait, "Defeat"},
        {NGameMode::RoadTrial, NGameState::NGameState_GameOverWait, "Defeat"},
        {NGameMode::Raid, NGameState::NGameState_GameOverWait, "The battle is over."},
        {NGameMode::GameView, NGameState::NGameState_BattleBegin, nullptr},
        {NGameMode::Arena, NGameState::NGameState_BattleBegin, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.mode));
        // Notices() reads the whole scene, so one left from the previous mode would show up in
        // this mode's list.
        for (NNotice* notice : eng::World::Get().FindObjectsOfType<NNotice>()) {
            eng::World::DestroyImmediate(&notice->Owner());
        }
        SetStage(c.mode);
        m_Deck->m_PlayerList.clear();
        // The wave index outlives BeginBattle; the invasion test counts it 1, 2, 3 over repeated
        // calls. Init has to run for each mode so that one beaten check gives 1 again.
        m_Deck->Init();
        Enlist(true);
        BeginBattle();
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Battle->GetGameState(), c.state);
        EXPECT_EQ(m_Deck->m_WaveIndex, 1) << "the beaten check fires once";
        EXPECT_FALSE(m_Deck->ProcEnable());
        EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        // The side is still beaten in this second frame, so an index of 1 shows that the check
        // does not fire again by itself.
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Deck->m_WaveIndex, 1);
    }
}

TEST_F(DeckManagerTest, GameOverFollowsGameOverWaitAfterThreePointOneSecondsOfGameTime) {
    SetStage(NGameMode::Adventure);
    m_Deck->Init();
    Enlist(true);
    BeginBattle();
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] { return m_Battle->GetGameState() == NGameState::NGameState_GameOverWait; }, 5));
    // Taken once the waiting state has been seen, which can be a little after it began. The
    // tolerance of 0.05 seconds leaves room for such frame steps at both ends.
    const double waitStart = eng::Time::TimeSinceStart();
    // Waits for the state to be left rather than for GameOver, so a wrong next state shows in the
    // comparison below and not as a wait that ran out.
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] { return m_Battle->GetGameState() != NGameState::NGameState_GameOverWait; }, 2000));
    EXPECT_EQ(m_Battle->GetGameState(), NGameState::NGameState_GameOver);
    EXPECT_NEAR(eng::Time::TimeSinceStart() - waitStart, 3.1, 0.05);
}

TEST_F(DeckManagerTest, ForcedGameEndFailsTheInvasionWhateverTroopsRemain) {
    SetStage(NGameMode::Invade);
    // Each of the three invasion troops gets a hero, so the failure cannot come from having no
    // troop left to send.
    for (int no = 1; no <= 3; ++no) {
        Place(100 + no, 1001, {{Invade, static_cast<NTroopsNo>(no), 1}});
    }
    m_Deck->Init();
    // The unit on the field lives, so the side is not beaten by the normal check either.
    Enlist(false);
    BeginBattle();
    // The flag has to be set before the step is forced, because the step acts on it at once: the
    // state below is read without a frame in between.
    m_Deck->SetIsForceGameEnd(true);
    m_Deck->ForcePrepairNextWave();
    EXPECT_EQ(m_Battle->GetGameState(), NGameState::NGameState_GameOver);
    EXPECT_EQ(Notices(), std::vector<std::string>{"The invasion failed."});
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Deck->m_WaveIndex, 1) << "the forced step clears the check";
}

}  // namespace
