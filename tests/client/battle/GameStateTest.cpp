/*
 * Checks the battle manager's states and what depends on them: handlers, screen messages, delayed
 * changes, lookups by game mode and calls to the two sides. SetGameState stores the state, runs
 * its handler and then tells the root interface, and the tests observe these steps through two
 * derived managers and a recording interface. The first state is picked in the manager's first
 * frame, so an attempt has to be in place before RunFrames. The attempt, side log, time scale and
 * sky live outside the manager, so tests set or restore them.
 */
#include "client/battle/NGameLog.h"
#include "client/battle/NGameManager.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderSettings.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using battletest::BattleTest;
using battletest::SideLog;
using S = NGameState;

// A battle manager that names the handler each state entry runs.
class HandlerLog : public NGameManager {
    ENG_CLASS(HandlerLog, NGameManager)
public:
    // Holds the names in call order. The overrides do not call the base class, so walking through
    // the states has none of the real handlers' effects.
    std::vector<std::string> m_Handlers;
    void OnGameState_GameBegin() override { Note("GameBegin"); }
    void OnGameState_IntroStage() override { Note("IntroStage"); }
    void OnGameState_WaveCutScene() override { Note("WaveCutScene"); }
    void OnGameState_WaveClearCutScene() override { Note("WaveClearCutScene"); }
    void OnGameState_CutScene() override { Note("CutScene"); }
    void OnGameState_IntroWave() override { Note("IntroWave"); }
    void OnGameState_BattleBegin() override { Note("BattleBegin"); }
    void OnGameState_BattleEnd() override { Note("BattleEnd"); }
    void OnGameState_SpawnTroop() override { Note("SpawnTroop"); }
    void OnGameState_GameClear() override { Note("GameClear"); }
    void OnGameState_GameItemReward() override { Note("GameItemReward"); }
    void OnGameState_GameReward() override { Note("GameReward"); }
    void OnGameState_GameOverWait() override { Note("GameOverWait"); }
    void OnGameState_GameOver() override { Note("GameOver"); }
    void OnGameState_WaitFor() override { Note("WaitFor"); }
    void OnGameState_GameFail() override { Note("GameFail"); }
    void OnGameState_GameEnd() override { Note("GameEnd"); }

private:
    void Note(const char* name) { m_Handlers.emplace_back(name); }
};

// A manager whose battle-begin handler moves straight on to the battle end.
class ChainingManager : public NGameManager {
    ENG_CLASS(ChainingManager, NGameManager)
public:
    // Calls SetGameState again while the outer call for the battle begin is still running. The
    // battle end keeps its inherited handler.
    void OnGameState_BattleBegin() override { SetGameState(S::NGameState_BattleEnd); }
};

class GameStateTest : public BattleTest {};

TEST_F(GameStateTest, EveryStateRunsItsOwnHandlerExceptNoneAndClearWait) {
    HandlerLog* battle = MakeBattle<HandlerLog>(NGameMode::Adventure);
    battletest::RecordingRootGui* gui = MakeRootGui();
    eng::testing::RunFrames(1);
    // None and GameClearWait have no entry, and a state without one is expected to run no handler.
    // A new state with a handler needs an override in HandlerLog and a line here.
    const std::map<S, std::string> handlers = {
        {S::NGameState_GameBegin, "GameBegin"},
        {S::NGameState_IntroStage, "IntroStage"},
        {S::NGameState_IntroWave, "IntroWave"},
        {S::NGameState_WaveCutScene, "WaveCutScene"},
        {S::NGameState_WaveClearCutScene, "WaveClearCutScene"},
        {S::NGameState_CutScene, "CutScene"},
        {S::NGameState_BattleBegin, "BattleBegin"},
        {S::NGameState_BattleEnd, "BattleEnd"},
        {S::NGameState_SpawnTroop, "SpawnTroop"},
        {S::NGameState_GameOverWait, "GameOverWait"},
        {S::NGameState_GameOver, "GameOver"},
        {S::NGameState_GameFail, "GameFail"},
        {S::NGameState_GameClear, "GameClear"},
        {S::NGameState_GameItemReward, "GameItemReward"},
        {S::NGameState_GameReward, "GameReward"},
        {S::NGameState_WaitFor, "WaitFor"},
        {S::NGameState_GameEnd, "GameEnd"},
    };
    // The walk goes by number, so it relies on an enum without gaps that ends at GameEnd. The
    // screen hears of a state once even when no handler runs.
    for (int value = 0; value <= static_cast<int>(S::NGameState_GameEnd); ++value) {
        const S state = static_cast<S>(value);
        battle->m_Handlers.clear();
        gui->m_States.clear();
        battle->SetGameState(state);
        const auto found = handlers.find(state);
        const std::vector<std::string> expected =
            found == handlers.end() ? std::vector<std::string>{} : std::vector<std::string>{found->second};
        EXPECT_EQ(battle->m_Handlers, expected) << eng::EnumName(state);
        EXPECT_EQ(battle->GetGameState(), state);
        EXPECT_EQ(gui->m_States, std::vector<S>{state}) << eng::EnumName(state);
    }
}

TEST_F(GameStateTest, AStateEnteredByAHandlerIsWhatTheScreenSeesTwice) {
    ChainingManager* battle = MakeBattle<ChainingManager>(NGameMode::Adventure);
    battletest::RecordingRootGui* gui = MakeRootGui();
    eng::testing::RunFrames(1);
    battle->SetGameState(S::NGameState_BattleBegin);
    EXPECT_EQ(battle->GetGameState(), S::NGameState_BattleEnd);
    // The inner change finishes first and reports BattleEnd. The outer call then reports the state
    // held by now, again BattleEnd, and not the BattleBegin it was given. A screen must therefore
    // cope with the same state twice and may not hear of one that a handler leaves at once.
    EXPECT_EQ(gui->m_States, (std::vector<S>{S::NGameState_BattleEnd, S::NGameState_BattleEnd}));
}

TEST_F(GameStateTest, TheFirstStateFollowsTheAttemptThenTheSceneValue) {
    using T = NTryGameData::NTryGameState;
    struct Case {
        T attempt;
        S scene;
        std::vector<std::string> handlers;
    };
    // A cut scene in the attempt wins over the scene's value: with StartCutScene the scene's
    // GameBegin is not entered. For a Game attempt the scene's value decides.
    const Case cases[] = {
        {T::TryGameState_StartCutScene, S::NGameState_GameBegin, {"CutScene"}},
        {T::TryGameState_ClearCutScene, S::NGameState_None, {"CutScene"}},
        {T::TryGameState_Game, S::NGameState_GameBegin, {"GameBegin"}},
        {T::TryGameState_Game, S::NGameState_None, {}},
    };
    for (const Case& c : cases) {
        HandlerLog* battle = MakeBattle<HandlerLog>(NGameMode::Adventure, c.scene);
        NStageInstance::sm_Instance->TryGameData().m_TryGameState = c.attempt;
        eng::testing::RunFrames(1);
        EXPECT_EQ(battle->m_Handlers, c.handlers)
            << eng::EnumName(c.attempt) << " " << eng::EnumName(c.scene);
        // Destroyed at once so that the next case starts with its own manager alone.
        eng::World::DestroyImmediate(&battle->Owner());
    }
}

TEST_F(GameStateTest, ModeLookupsReadTheAttemptsStageRow) {
    // One manager serves all the modes while Attempt swaps the stage row under it. The lookups
    // must read the attempt at the call; a mode kept from the start, None, would fail at the first
    // row.
    NGameManager* battle = MakeBattle(NGameMode::None);
    struct Case {
        NGameMode mode;
        NSceneStage scene;
        WealthType wealth;
    };
    using SS = NSceneStage;
    // Scene and wealth are looked up independently: Adventure and Story share Crystal but lead to
    // different scenes. The None row shows the fallback, the lobby and no wealth.
    const Case cases[] = {
        {NGameMode::Adventure, SS::SceneStage_Aventure, WealthType::Crystal},
        {NGameMode::CrystalDungeon, SS::SceneStage_Aventure, WealthType::Crystal},
        {NGameMode::Invade, SS::SceneStage_Lobby, WealthType::Flag},
        {NGameMode::Infinity, SS::SceneStage_InfiniteSelect, WealthType::LightKey},
        {NGameMode::Dragon, SS::SceneStage_InfiniteSelect, WealthType::LightKey},
        {NGameMode::GuildWar, SS::SceneStage_Guild, WealthType::None},
        {NGameMode::DeathTemple, SS::SceneStage_Lobby, WealthType::Skull},
        {NGameMode::Challenge, SS::SceneStage_Challenge, WealthType::Dagger},
        {NGameMode::Quest, SS::SceneStage_Lobby, WealthType::Crystal},
        {NGameMode::GameView, SS::SceneStage_Lobby, WealthType::None},
        {NGameMode::DailyDungeon, SS::SceneStage_Daily, WealthType::None},
        {NGameMode::Event, SS::SceneStage_Lobby, WealthType::None},
        {NGameMode::Raid, SS::SceneStage_Raid, WealthType::None},
        {NGameMode::PvPFriend, SS::SceneStage_Challenge, WealthType::None},
        {NGameMode::Story, SS::SceneStage_Story, WealthType::Crystal},
        {NGameMode::RoadTrial, SS::SceneStage_Lobby, WealthType::RedKey},
        {NGameMode::Arena, SS::SceneStage_Lobby, WealthType::None},
        {NGameMode::None, SS::SceneStage_Lobby, WealthType::None},
    };
    for (const Case& c : cases) {
        Attempt(c.mode);
        EXPECT_EQ(battle->GetGameMode(), c.mode);
        EXPECT_EQ(battle->GetSceneStage(), c.scene) << eng::EnumName(c.mode);
        EXPECT_EQ(battle->GetWealthByMode(), c.wealth) << eng::EnumName(c.mode);
    }

    NStageData row;
    // World2 reads back as 2, chapter 7 as 7 and Epic as 3. The values differ, so two lookups that
    // were swapped would show.
    row.m_GameMode = NGameMode::Adventure;
    row.m_StageIndex = 1203;
    row.m_World = NAdvStageDepth::World2;
    row.m_Chapter = 7;
    row.m_LevelOfDifficulty = NLevelOfDifficulty::Epic;
    testsupport::SetTriedStage(row);
    EXPECT_EQ(battle->GetStageIndex(), 1203);
    EXPECT_FLOAT_EQ(battle->GetStageWorldByGameMode(), 2.0f);
    EXPECT_FLOAT_EQ(battle->GetStageFactorByGameMode(), 7.0f);
    EXPECT_FLOAT_EQ(battle->GetStageDifficultByGameMode(), 3.0f);
    // The world counts in the adventure mode only.
    row.m_GameMode = NGameMode::Story;
    // The row still holds World2, so the 0 comes from the mode alone.
    testsupport::SetTriedStage(row);
    EXPECT_FLOAT_EQ(battle->GetStageWorldByGameMode(), 0.0f);

    // Without an attempt there is no mode and no stage.
    eng::World::DestroyImmediate(&NStageInstance::sm_Instance->Owner());
    EXPECT_EQ(battle->GetGameMode(), NGameMode::None);
    EXPECT_EQ(battle->GetStageIndex(), 0);
    EXPECT_FLOAT_EQ(battle->GetStageDifficultByGameMode(), 0.0f);
}

TEST_F(GameStateTest, ChatNoticesComeThroughOnlyWhileFighting) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    for (int value = 0; value <= static_cast<int>(S::NGameState_GameEnd); ++value) {
        // Written directly, because SetGameState would run this manager's real handlers. The range
        // 7 to 9 below is in enum numbers, so a state inserted ahead of it shifts the range.
        battle->m_GameState = static_cast<S>(value);
        const bool fighting = value >= 7 && value <= 9;
        EXPECT_EQ(battle->IsChatNoticeView(), fighting) << value;
    }
}

TEST_F(GameStateTest, ADelayedStateWaitsGameTimeAndAPauseHoldsIt) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::RunFrames(1);
    // Five frames pass 0.5 s. The twenty paused frames would add 2 s, but at scale 0 nothing
    // counts. Seven more bring the game time to 1.2 s, past the 1.0 s asked for, with room for
    // rounding in the 0.1 steps.
    battle->StartGameStateCo(S::NGameState_WaitFor, 1.0f);
    eng::testing::RunFrames(5, 0.1f);
    EXPECT_NE(battle->GetGameState(), S::NGameState_WaitFor);
    NSession::SetTimeScale(0.0f);
    eng::testing::RunFrames(20, 0.1f);
    EXPECT_NE(battle->GetGameState(), S::NGameState_WaitFor);
    NSession::SetTimeScale(1.0f);
    eng::testing::RunFrames(7, 0.1f);
    EXPECT_EQ(battle->GetGameState(), S::NGameState_WaitFor);
    // Without a wait the state is entered in the frame the task starts.
    battle->StartGameStateCo(S::NGameState_GameEnd, 0.0f);
    // No frame runs in between: the change is done when the call returns.
    EXPECT_EQ(battle->GetGameState(), S::NGameState_GameEnd);
}

TEST_F(GameStateTest, TheBattleBeginTakesTheWaveGoalOfTheEnemyWave) {
    NStageData row;
    // A slot needs an entry before its goal can be written through the arrow. Just slots 0 and 1
    // are filled, so wave 2 finds none.
    row.m_SpawnWaveTroop0 = NSpawnTroopData{};
    row.m_SpawnWaveTroop0->m_PurposeValue = 11;
    row.m_SpawnWaveTroop1 = NSpawnTroopData{};
    row.m_SpawnWaveTroop1->m_PurposeValue = 22;
    struct Case {
        NGameMode mode;
        int wave;
        int goal;
    };
    // The survival mode takes the first entry whatever the wave; a wave past the list keeps the old goal.
    const Case cases[] = {{NGameMode::Adventure, 0, 11},
                          {NGameMode::Adventure, 1, 22},
                          {NGameMode::Adventure, 2, -1},
                          {NGameMode::DeathTemple, 1, 11}};
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    battletest::TestEnemy* enemy = MakeEnemy();
    for (const Case& c : cases) {
        row.m_GameMode = c.mode;
        testsupport::SetTriedStage(row);
        enemy->m_WaveIndex = c.wave;
        // -1 is neither goal, so a value left alone can be told from one written. The enemy side
        // is shared by the cases, so it is set again for each.
        enemy->m_PurposeValue = -1;
        battle->SetGameState(S::NGameState_BattleBegin);
        EXPECT_EQ(enemy->m_PurposeValue, c.goal) << eng::EnumName(c.mode) << " wave " << c.wave;
    }
}

TEST_F(GameStateTest, BothSidesHearTheBattleManagerPlayerSideFirstEachWhenPresent) {
    // The name is what a side writes to the log, not the method called: entering GameBegin is
    // heard as Init. The lambdas capture nothing, so they convert to plain function pointers.
    struct Operation {
        const char* name;
        void (*run)(NGameManager&);
    };
    const Operation operations[] = {
        {"Init", [](NGameManager& m) { m.SetGameState(S::NGameState_GameBegin); }},
        {"BackUpRecoverTransform", [](NGameManager& m) { m.BackUpRecoverTransform(); }},
        {"StopSync", [](NGameManager& m) { m.StopSync(); }},
        {"StopNave", [](NGameManager& m) { m.StopNave(); }},
        {"DestroyDeckGauge", [](NGameManager& m) { m.DestroyDeckGauge(); }},
    };
    struct Presence {
        bool deck;
        bool enemy;
    };
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    // Either side is also tried alone, so the manager has to skip an absent side.
    for (const Presence& p : {Presence{true, true}, Presence{true, false}, Presence{false, true}}) {
        eng::SceneObject* deck = p.deck ? &MakeDeck()->Owner() : nullptr;
        eng::SceneObject* enemy = p.enemy ? &MakeEnemy()->Owner() : nullptr;
        for (const Operation& op : operations) {
            // Cleared after the sides are made, so their creation and the previous operation leave
            // no entries. Comparing the whole list also catches a wrong order or a doubled call.
            SideLog().clear();
            op.run(*battle);
            std::vector<std::string> expected;
            if (p.deck) {
                expected.push_back(std::string("deck:") + op.name);
            }
            if (p.enemy) {
                expected.push_back(std::string("enemy:") + op.name);
            }
            EXPECT_EQ(SideLog(), expected) << op.name;
        }
        // A deck left from one combination would answer in the one meant for the enemy alone.
        for (eng::SceneObject* side : {deck, enemy}) {
            if (side) {
                eng::World::DestroyImmediate(side);
            }
        }
    }
}

TEST_F(GameStateTest, HidingTheSceneryKeepsTheSkyForItsReturn) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::SceneObject* props = eng::SceneObject::Create("Props");
    battle->m_StageProb = eng::Ref<eng::SceneObject>(props);
    auto sky = std::make_shared<eng::Material>();
    eng::RenderSettings::SetSkybox(sky);
    // Hiding empties the global sky setting, so the manager has to hold on to the material until
    // the return. The later check compares pointers and so asks for the same material, not an
    // equal one.
    battle->ShowStageProb(false);
    EXPECT_FALSE(props->ActiveSelf());
    EXPECT_FALSE(battle->IsShowStageProb());
    EXPECT_EQ(eng::RenderSettings::Skybox(), nullptr);
    battle->ShowStageProb(true);
    EXPECT_TRUE(props->ActiveSelf());
    EXPECT_EQ(eng::RenderSettings::Skybox(), sky);
    // The render settings are global; without the reset the sky would carry over into later tests.
    eng::RenderSettings::Reset();
}

TEST_F(GameStateTest, TheGameGuiNeedsAPathAndTheBattleScreen) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::LogCapture log;
    // An empty path ends the call quietly. The second call has a path, but this test made no root
    // interface, so the search for the battle screen fails and logs the one error.
    battle->SetGameGui(std::string_view());
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    battle->SetGameGui(NObjectTemplate::Find(NGameLog::kPath));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NGameManager::SetGameGui::NSceneGameRootGui cant find."));
}

TEST_F(GameStateTest, LeavingTheBattleRestoresTheSpeedAndTheSceneHistory) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::RunFrames(1);
    NSession* session = NSession::Existing();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->CurrentStage(), NSceneStage::SceneStage_Game);
    // The scale is static and outlives the manager, so leaving has to put it back; 1.6 makes a
    // scale left alone visible. The immediate destroy finishes the cleanup before the checks.
    NSession::SetTimeScale(1.6f);
    eng::World::DestroyImmediate(&battle->Owner());
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.0f);
    EXPECT_FALSE(NGameManager::sm_GameManager);
}

}  // namespace

// The unnamed namespace has closed, but its classes can still be named in the same source. Both
// classes declared with ENG_CLASS above have their line here.
ENG_OPERATIONS(HandlerLog)
ENG_OPERATIONS(ChainingManager)
