// The enemy side's wave goals, what a met goal leads to in each mode, and the boss's fall.
#include "client/gui/NManagerBase.h"
#include "client/battle/NDeckManager.h"
#include "client/modes/NPanelSurvivalIntervalGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "tests/client/battle/NEnemyManagerFixture.h"
#include "tests/client/battle/UltimateCaster.h"

#include <functional>

namespace {

using enemytest::EnemyManagerTest;
using enemytest::Wave;

class EnemyGoalTest : public EnemyManagerTest {
public:
    // A first wave of the goal against a troop of two heroes; the second wave keeps the battle going, so a
    // met goal ends the wave (Quest: BattleEnd) and advances the wave index.
    void SetUpGoal(NWavePurpose purpose, int value, int units) {
        AddTroop(930, {201, 202, 0, 0, 0});
        AddStage(5, {{purpose, value, 930}, {NWavePurpose::Eliminate, 0, 930}});
        Try(5);
        for (int i = 0; i < units; ++i) {
            Spawn(201);
        }
        BeginBattle(value);
    }
    bool Won() const { return m_Enemy->m_WaveIndex == 1; }
    // Seconds of game time until the goal is met; -1 when it is not met within the bound.
    double SecondsUntilWon(double bound, const std::function<void(double)>& each = nullptr) {
        const double start = eng::Time::TimeSinceStart();
        const bool won = eng::testing::RunUntil(
            [&] {
                if (each) {
                    each(eng::Time::TimeSinceStart() - start);
                }
                return Won();
            },
            static_cast<std::int64_t>(bound * 60.0) + 2);
        return won ? eng::Time::TimeSinceStart() - start : -1.0;
    }
    // How many units the side has brought in: the fallen (whose records left) and the living.
    int Spawned() const { return m_Enemy->DeckTotalKill() + Living(); }
};

TEST_F(EnemyGoalTest, EliminateIsMetOnceEveryEntryIsFinished) {
    struct Case {
        const char* name;
        int units;
        std::function<void(EnemyGoalTest&)> act;
        bool won;
    };
    const Case cases[] = {
        {"empty roster", 0, [](EnemyGoalTest&) {}, true},
        {"living enemies", 2, [](EnemyGoalTest&) {}, false},
        {"all fallen", 2, [](EnemyGoalTest& t) { t.KillAll(); }, true},
        {"only expired summons left", 1,
         [](EnemyGoalTest& t) {
             EnemyManagerTest::Kill(t.m_Enemy->m_PlayerList[0]->m_Player.Get());
             NPlayer* summon = t.Spawn(202);
             summon->m_OwnerPlayer = eng::SceneObject::Create("Summoner")->AddComponent<NPlayer>();
             summon->SetLifeTime(0.0f);
         },
         true},
    };
    for (const Case& c : cases) {
        SetUp();
        SetUpGoal(NWavePurpose::Eliminate, 0, c.units);
        c.act(*this);
        eng::testing::RunFrames(2);
        EXPECT_EQ(Won(), c.won) << c.name;
        if (c.won) {
            EXPECT_EQ(m_Battle->GetGameState(), NGameState::NGameState_BattleEnd) << c.name;
            EXPECT_FALSE(m_Enemy->m_ProcEnable) << c.name;
        }
        TearDown();
    }
}

// While an ultimate plays out (here one of the player's side) a wave is neither beaten nor counted down; the
// frames after it ends go on as before.
TEST_F(EnemyGoalTest, AWaveIsNeitherBeatenNorCountedDownWhileAnUltimatePlays) {
    struct Case {
        const char* name;
        NWavePurpose purpose;
        int value;
        bool killAll;
    };
    const Case cases[] = {
        {"every enemy fallen", NWavePurpose::Eliminate, 0, true},
        {"a time goal", NWavePurpose::SurvivalTime, 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        SetUpGoal(c.purpose, c.value, 2);
        auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        auto* caster = eng::SceneObject::Create("Caster")->AddComponent<NPlayer>();
        NAiBase* ai = testsupport::PlayUltimate(*caster);
        ASSERT_TRUE(ai->IsUltimateSkillSync()) << c.name;
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = caster;
        deck->m_PlayerList.push_back(record);
        if (c.killAll) {
            KillAll();
        }

        eng::testing::RunFrames(60 * (c.value + 1));
        EXPECT_FALSE(Won()) << c.name;
        EXPECT_EQ(m_Enemy->m_PurposeValue, c.value) << c.name << ": the countdown stood still";

        ai->StopSkillSync();
        EXPECT_GE(SecondsUntilWon(c.value + 1.0), 0.0) << c.name;
        TearDown();
    }
}

// A time goal counts down once a second and is met on the tick that reaches 0, not a frame later.
TEST_F(EnemyGoalTest, TimedWaveEndsOnItsLastTick) {
    SetUpGoal(NWavePurpose::SurvivalTime, 3, 2);
    int lastTickCounter = -1;
    const double seconds = SecondsUntilWon(5.0, [&](double) {
        if (!Won()) {
            lastTickCounter = m_Enemy->m_PurposeValue;
        }
    });
    EXPECT_NEAR(seconds, 3.0, 0.1);
    EXPECT_EQ(lastTickCounter, 1);
    EXPECT_EQ(m_Enemy->m_PurposeValue, 0);
    EXPECT_EQ(Living(), 0);
    EXPECT_EQ(m_Enemy->DeckTotalKill(), 2);
}

TEST_F(EnemyGoalTest, SurvivalGoalsByTimeAndBySubWave) {
    struct Case {
        const char* name;
        NWavePurpose purpose;
        int value;
        // Seconds after which every living enemy is put down (repeatedly), or none.
        double killAfter;
        double wonAt;
        double tolerance;
        int subWaves;
    };
    const Case cases[] = {
        {"time goal won early by wiping out the wave", NWavePurpose::SurvivalTime, 30, 1.0, 1.0, 0.1, 0},
        {"three groups, each after the last fell", NWavePurpose::SurvivalWave, 3, 0.5, -1.0, 0.0, 2},
        {"a group every 10 s; the last must fall", NWavePurpose::SurvivalWave10s, 2, 15.0, 15.0, 0.1, 1},
        {"a group every 5 s while none falls", NWavePurpose::SurvivalWave5s, 3, 12.0, 12.0, 0.1, 2},
        // 23 ticks (the steps from 21 and from 11 skip one each), the two groups' spawns holding the clock.
        {"a timed wave with groups at the steps from 21 and 11", NWavePurpose::SurvivalTimeWave10s, 25, -1.0,
         24.2, 0.3, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        SetUpGoal(c.purpose, c.value, 2);
        const double seconds = SecondsUntilWon(40.0, [&](double at) {
            if (c.killAfter >= 0.0 && at >= c.killAfter && !m_Enemy->m_SpawnPending) {
                KillAll();
            }
        });
        if (c.wonAt >= 0.0) {
            EXPECT_NEAR(seconds, c.wonAt, c.tolerance) << c.name;
        } else {
            EXPECT_GT(seconds, 0.0) << c.name;
        }
        // Each sub-wave brings the troop's two heroes.
        EXPECT_EQ(Spawned(), 2 + 2 * c.subWaves) << c.name;
        TearDown();
    }
}

TEST_F(EnemyGoalTest, NextGroupWaitsTheScenesSubWaveWait) {
    struct Case {
        const char* name;
        bool realTime;
        float waveWait;
    };
    const Case cases[] = {
        {"a field without the real-time manager waits 1 s", false, 0.0f},
        {"the real-time manager's setting of 3 s", true, 3.0f},
        {"the real-time manager's setting of 0 s", true, 0.0f},
    };
    double fallToGroup[3] = {};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SetUp();
        if (cases[i].realTime) {
            RealTimeSettings()->m_WaveWaitTime = cases[i].waveWait;
        }
        SetUpGoal(NWavePurpose::SurvivalWave, 2, 2);
        eng::testing::RunFrames(30);
        KillAll();
        const double fell = eng::Time::TimeSinceStart();
        ASSERT_TRUE(eng::testing::RunUntil([&] { return Living() > 0; }, 600)) << cases[i].name;
        fallToGroup[i] = eng::Time::TimeSinceStart() - fell;
        TearDown();
    }
    // The spawn itself takes the same time in every case; only the wait differs.
    EXPECT_NEAR(fallToGroup[1] - fallToGroup[0], 2.0, 0.05) << cases[1].name;
    EXPECT_NEAR(fallToGroup[0] - fallToGroup[2], 1.0, 0.05) << cases[2].name;
}

TEST_F(EnemyGoalTest, TutorialHoldsTheTimers) {
    SetUpGoal(NWavePurpose::SurvivalTime, 3, 2);
    auto* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    tutorial->m_TutorialIndex = 1;
    eng::testing::RunFrames(5 * 60);
    EXPECT_EQ(m_Enemy->m_PurposeValue, 3);
    tutorial->m_TutorialIndex = 0;
    // The time gathered meanwhile gives one step, then the count goes on once a second.
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Enemy->m_PurposeValue, 2);
}

TEST_F(EnemyGoalTest, WonWaveWaitsForTheTutorial) {
    SetUpGoal(NWavePurpose::Eliminate, 0, 0);
    auto* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    tutorial->m_TutorialIndex = 1;
    eng::testing::RunFrames(30);
    EXPECT_FALSE(Won());
    EXPECT_FALSE(m_Enemy->m_ProcEnable);
    EXPECT_FALSE(m_Enemy->m_ClearSlow);
    tutorial->m_TutorialIndex = 0;
    // The slow motion begun for the tutorial stretches the wait.
    EXPECT_TRUE(eng::testing::RunUntil([&] { return Won(); }, 600));
}

TEST_F(EnemyGoalTest, MetGoalLeadsByModeToTheNextWaveOrVictory) {
    struct Case {
        NGameMode mode;
        int waveIndex;
        NGameState state;
    };
    const Case cases[] = {
        {NGameMode::Adventure, 0, NGameState::NGameState_BattleEnd},
        {NGameMode::Adventure, 1, NGameState::NGameState_GameClearWait},
        {NGameMode::CrystalDungeon, 1, NGameState::NGameState_GameClearWait},
        {NGameMode::Quest, 0, NGameState::NGameState_BattleEnd},
        {NGameMode::Quest, 1, NGameState::NGameState_GameItemReward},
        {NGameMode::Invade, 1, NGameState::NGameState_BattleEnd},
        {NGameMode::Invade, 2, NGameState::NGameState_GameClearWait},
        {NGameMode::Challenge, 0, NGameState::NGameState_GameClearWait},
        {NGameMode::PvPFriend, 0, NGameState::NGameState_GameClear},
        {NGameMode::GuildWar, 0, NGameState::NGameState_GameClearWait},
        {NGameMode::DeathTemple, 19, NGameState::NGameState_GameClearWait},
        {NGameMode::Arena, 0, NGameState::NGameState_BattleBegin},
        {NGameMode::GameView, 0, NGameState::NGameState_BattleBegin},
    };
    for (const Case& c : cases) {
        SetUp();
        // No session: the clear requests stay unsent, the states show the road taken.
        eng::World::DestroyImmediate(&m_Session->Owner());
        SetUpGoal(NWavePurpose::Eliminate, 0, 0);
        SetMode(c.mode);
        m_Enemy->m_WaveIndex = c.waveIndex;
        m_Stage->ResultGameData().SetSuccess(false);
        eng::testing::RunFrames(2);
        EXPECT_EQ(m_Battle->GetGameState(), c.state)
            << eng::EnumName(c.mode) << " after wave " << c.waveIndex;
        EXPECT_EQ(m_Enemy->m_WaveIndex, c.waveIndex + 1) << eng::EnumName(c.mode);
        if (c.mode == NGameMode::PvPFriend) {
            EXPECT_TRUE(m_Stage->ResultGameData().Success());
        }
        TearDown();
    }
}

TEST_F(EnemyGoalTest, DeathTempleOpensTheIntervalPanelBetweenWaves) {
    NObjectTemplate::Register(NPanelSurvivalIntervalGui::kPath, "",
                              [](eng::SceneObject& root) { root.AddComponent<NPanelSurvivalIntervalGui>(); });
    eng::SceneObject::Create("Screen")->AddComponent<NManagerBase>();
    SetUpGoal(NWavePurpose::Eliminate, 0, 0);
    SetMode(NGameMode::DeathTemple);
    m_Enemy->m_WaveIndex = 3;
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NPanelSurvivalIntervalGui::sm_Instance);
    EXPECT_EQ(NPanelSurvivalIntervalGui::sm_Instance->StageData(), m_Stage->TryGameData().TryStageData());
    EXPECT_EQ(m_Battle->GetGameState(), NGameState::NGameState_BattleBegin);
}

// Without the panel nothing would lead the run on: the wave ends instead of standing in the battle.
TEST_F(EnemyGoalTest, MissingIntervalPanelEndsTheWave) {
    // Another test may have registered the panel in this process.
    eng::Templates::Unregister(NPanelSurvivalIntervalGui::kPath);
    AssetLoader::ClearCaching(true);
    SetUpGoal(NWavePurpose::Eliminate, 0, 0);
    SetMode(NGameMode::DeathTemple);
    m_Enemy->m_WaveIndex = 3;
    eng::testing::LogCapture log;
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Battle->GetGameState(), NGameState::NGameState_BattleEnd);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, NPanelSurvivalIntervalGui::kPath));
}

TEST_F(EnemyGoalTest, BossFallTakesItsWaveWithItAndEveryFallCounts) {
    AddTroop(940, {201, 202, 203, 0, 0}, {0, 5, 7, 0, 0});
    AddStage(6, {{NWavePurpose::Eliminate, 0, 940}, {NWavePurpose::Eliminate, 0, 940}});
    Try(6);
    RunSpawn(m_Enemy->SpawnWaveCo(0.0f, false, false));
    ASSERT_EQ(m_Enemy->m_PlayerList.size(), 3u);
    BeginBattle(0);
    NPlayer* boss = m_Battle->GetPlayerByClass(7);
    ASSERT_NE(boss, nullptr);
    Kill(boss);
    EXPECT_EQ(Living(), 0);
    EXPECT_EQ(m_Enemy->DeckTotalKill(), 3);
    EXPECT_EQ(m_Battle->GetKillCount(), 3);
    EXPECT_EQ(m_Battle->GetKillCount(7), 1);
    EXPECT_EQ(m_Battle->GetKillCount(5), 1);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(Won());
}

}  // namespace
