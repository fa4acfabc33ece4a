#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSpawnTroopData.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "client/tutorial/NCutSceneManager.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/World.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using S = NGameState;
using T = NTryGameData::NTryGameState;

constexpr const char* kClipPath = "Resources/Test/CutClip.prefab";

// The battle manager of the scene, counting the waves it spawns.
class CountingBattle : public NRealTurnGameManager {
    ENG_CLASS(CountingBattle, NRealTurnGameManager)
public:
    void SpawnWave() override { ++m_Spawned; }
    int m_Spawned = 0;
};

NCutSceneData::NCutStep Step(float duration, int gotoStep = 0, bool wait = false) {
    NCutSceneData::NCutStep step;
    step.m_Duration = duration;
    step.m_GotoStepId = gotoStep;
    step.m_WaitStep = wait;
    return step;
}

class CutSceneTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        NObjectTemplate::Register(kClipPath, "",
                                  [](eng::SceneObject& root) { root.AddComponent<eng::CutScene>(); });
    }

    // Cut-scene 70 (two steps of 1 s and 0.5 s) before wave 0, and the wave-clear cut-scene 71.
    void SetRows(bool goGame, std::vector<int> stageScenes = {}) {
        NCutSceneData wave;
        wave.m_Index = 70;
        wave.m_GoGame = goGame;
        wave.m_HideDeck = true;
        wave.m_CutStepList = {Step(1.0f), Step(0.5f)};
        NCutSceneData clear;
        clear.m_Index = 71;
        clear.m_ScenePathId = 900;
        clear.m_CutStepList = {Step(0.5f)};
        testsupport::SetTableRows(m_Data->m_CutSceneDataLoad, m_Data->m_CutSceneDataMap, {wave, clear},
                                  &NCutSceneData::m_Index);
        NStageData row;
        row.m_GameMode = NGameMode::Adventure;
        NSpawnTroopData first;
        first.m_WaveCutSceneDataId = 70;
        row.m_SpawnWaveTroop0 = first;
        row.m_WaveClearCutSceneId = 71;
        int* paths[] = {&row.m_StageScenePath0, &row.m_StageScenePath1};
        for (std::size_t i = 0; i < stageScenes.size() && i < 2; ++i) {
            *paths[i] = stageScenes[i];
        }
        testsupport::SetTriedStage(row).TryGameData().m_ShowStory = true;
    }

    // The battle scene's objects, past their first frame; `beforeFirstFrame` runs once they exist.
    CountingBattle* Battle(bool withDirector, const std::function<void()>& beforeFirstFrame = {}) {
        CountingBattle* battle = MakeScreen<CountingBattle>();
        m_Deck = MakeDeck();
        m_Enemy = MakeEnemy();
        m_Gui = MakeRootGui();
        if (withDirector) {
            m_Director = eng::SceneObject::Create("Director")->AddComponent<NCutSceneDirector>();
        }
        if (beforeFirstFrame) {
            beforeFirstFrame();
        }
        eng::testing::RunFrames(1, 0.0f);
        return battle;
    }

    bool Saw(S state) const {
        return std::find(m_Gui->m_States.begin(), m_Gui->m_States.end(), state) != m_Gui->m_States.end();
    }

    NDataManager* m_Data = nullptr;
    NCutSceneDirector* m_Director = nullptr;
    battletest::RecordingRootGui* m_Gui = nullptr;
};

TEST_F(CutSceneTest, AWaveCutSceneFromTheTablePlaysThroughTheStateMachineAndTheWaveSpawnsOnce) {
    struct Case {
        const char* name;
        bool goGame;
        // The wave intro runs while the cut-scene plays.
        bool introDuringCutScene;
    };
    for (const Case& c : {Case{"held", false, false}, Case{"go game", true, true}}) {
        SCOPED_TRACE(c.name);
        SetRows(c.goGame);
        CountingBattle* battle = Battle(true);
        battle->OnNotify_OnSpawnDeck(true);
        ASSERT_TRUE(eng::testing::RunUntil([&] { return m_Director->IsPlaying(); }, 5, 0.05f));
        EXPECT_EQ(m_Director->CutSceneId(), 70);
        EXPECT_EQ(battle->m_Spawned, 1);
        EXPECT_EQ(battle->GetGameState(),
                  c.introDuringCutScene ? S::NGameState_IntroWave : S::NGameState_WaveCutScene);

        // The battle waits for the cut-scene's 1.5 s, then the wave intro resumes and the battle begins.
        float played = 0.0f;
        bool begunWhilePlaying = false;
        ASSERT_TRUE(eng::testing::RunUntil(
            [&] {
                played += 0.05f;
                begunWhilePlaying |=
                    battle->GetGameState() == S::NGameState_BattleBegin && m_Director->IsPlaying();
                return battle->GetGameState() == S::NGameState_BattleBegin;
            },
            200, 0.05f));
        EXPECT_FALSE(begunWhilePlaying);
        EXPECT_GE(played, 1.5f);
        // The screen is told the state stored after the handler: a cut-scene that lets the intro run at once
        // shows the screen only the intro.
        EXPECT_EQ(Saw(S::NGameState_WaveCutScene), !c.introDuringCutScene);
        // The cut-scene's end consumed the skip: the next wave intro may play its own cut-scene.
        EXPECT_EQ(battle->SkipCutScene(), NGameManager::NSkipCutScene::None);
        EXPECT_FALSE(battle->SkipWaveSpawn());
        EXPECT_EQ(battle->m_Spawned, 1);
        eng::World::DestroyImmediate(&battle->Owner());
        eng::World::DestroyImmediate(&m_Director->Owner());
    }
}

TEST_F(CutSceneTest, TheWaveClearCutScenePlaysHereOrInItsOwnScene) {
    struct Case {
        const char* name;
        std::vector<int> stageScenes;
        bool ownScene;
    };
    const Case cases[] = {
        {"no scene list", {}, false},
        {"same scene", {900}, false},
        {"another scene", {901, 900}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRows(false, c.stageScenes);
        CountingBattle* battle = Battle(true);
        battle->m_GameState = S::NGameState_GameClearWait;
        battle->SetGameState(S::NGameState_WaveClearCutScene);
        EXPECT_EQ(m_Director->IsPlaying(), !c.ownScene);
        const NTryGameData& tried = NStageInstance::sm_Instance->TryGameData();
        if (c.ownScene) {
            EXPECT_EQ(tried.m_TryGameState, T::TryGameState_ClearCutScene);
            EXPECT_EQ(NSession::sm_Session()->ToSceneStage(), NSceneStage::SceneStage_CutSceneLoading);
        } else {
            EXPECT_EQ(m_Director->CutSceneId(), 71);
            ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Director->IsPlaying(); }, 40, 0.05f));
            EXPECT_EQ(battle->GetGameState(), S::NGameState_GameClear);
        }
        eng::World::DestroyImmediate(&battle->Owner());
        eng::World::DestroyImmediate(&m_Director->Owner());
        NStageInstance::sm_Instance->TryGameData().m_TryGameState = T::TryGameState_None;
    }
}

TEST_F(CutSceneTest, WithoutADirectorEveryCutSceneStateGoesStraightToTheBattle) {
    for (S state : {S::NGameState_WaveCutScene, S::NGameState_WaveClearCutScene, S::NGameState_CutScene}) {
        SetRows(false);
        CountingBattle* battle = Battle(false);
        battle->SetGameState(state);
        EXPECT_EQ(battle->GetGameState(), S::NGameState_BattleBegin) << eng::EnumName(state);
        EXPECT_EQ(battle->m_Spawned, 0);
        eng::World::DestroyImmediate(&battle->Owner());
    }
}

TEST_F(CutSceneTest, ABattleStartedInTheClearCutScenePlaysItAndThenLeaves) {
    SetRows(false);
    NStageInstance::sm_Instance->TryGameData().m_TryGameState = T::TryGameState_ClearCutScene;
    CountingBattle* battle =
        Battle(true, [] { NSession::sm_Session()->PushSceneStage(NSceneStage::SceneStage_Story); });
    // The first state follows the attempt: the cut-scene state, which plays the wave-clear cut-scene.
    EXPECT_TRUE(Saw(S::NGameState_CutScene));
    EXPECT_EQ(m_Director->CutSceneId(), 71);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Director->IsPlaying(); }, 40, 0.05f));
    // Its end leaves the battle for the stage it was started from, through the lobby loading.
    EXPECT_EQ(NSession::sm_Session()->ToSubSceneStage(), NSceneStage::SceneStage_Story);
    EXPECT_EQ(battle->GetGameState(), S::NGameState_CutScene);
}

class CutSceneDirectorTest : public CutSceneTest {};

TEST_F(CutSceneDirectorTest, StepsFollowTimeGoToNumbersWaitsAndTheirClips) {
    NCutSceneData row;
    row.m_Index = 5;
    row.m_CutStepList = {Step(0.5f), Step(0.0f, 0, true), Step(0.3f, 2), Step(0.2f)};
    NCutSceneData::NCutSync sync;
    sync.m_SyncPath = kClipPath;
    sync.m_StartTime = 0.2f;
    row.m_CutStepList[0].m_CutSyncList.push_back(sync);
    testsupport::SetTableRows(m_Data->m_CutSceneDataLoad, m_Data->m_CutSceneDataMap, {row},
                              &NCutSceneData::m_Index);
    MakeScreen();
    NCutSceneDirector* director = eng::SceneObject::Create("Director")->AddComponent<NCutSceneDirector>();
    director->PlayCutScene(99, 0);
    EXPECT_FALSE(director->IsPlaying());
    director->PlayCutScene(5, 0);
    ASSERT_TRUE(director->IsPlaying());

    // The clip starts at its time and lasts what is left of the step, plus a tenth.
    eng::testing::RunFrames(2, 0.05f);
    EXPECT_TRUE(director->CutSyncList().empty());
    eng::testing::RunFrames(4, 0.05f);
    ASSERT_EQ(director->CutSyncList().size(), 1u);
    eng::Ref<eng::CutScene> clip = director->CutSyncList().front();
    EXPECT_FLOAT_EQ(clip->Duration(), 0.4f);
    EXPECT_EQ(clip->State(), eng::CutSceneState::Playing);

    // A waiting step holds until the talk is tapped; the step after it goes back to it by its number.
    ASSERT_TRUE(eng::testing::RunUntil([&] { return director->CutStep() == 1; }, 20, 0.05f));
    eng::testing::RunFrames(1, 0.05f);
    EXPECT_FALSE(clip) << "a step's clips go with it";
    eng::testing::RunFrames(40, 0.05f);
    EXPECT_EQ(director->CutStep(), 1);
    director->SkipCutText();
    EXPECT_EQ(director->CutStep(), 2);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return director->CutStep() == 1; }, 20, 0.05f));

    // The skip button is taken once in 0.5 s; resisting jumps to the last step, which ends on time.
    eng::testing::RunFrames(11, 0.05f);
    director->SkipCutStep();
    EXPECT_EQ(director->CutStep(), 2);
    director->SkipCutStep();
    EXPECT_EQ(director->CutStep(), 2);
    director->SkipResist();
    EXPECT_EQ(director->CutStep(), 3);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !director->IsPlaying(); }, 20, 0.05f));
    EXPECT_EQ(director->CurrentCutStep(), nullptr);
}

// A director that tells the order of its start and end notifications.
class NotingDirector : public NCutSceneDirector {
    ENG_CLASS(NotingDirector, NCutSceneDirector)
public:
    void OnNotify_CutSceneStart() override { m_Notes.push_back("start"); }
    void OnNotify_CutSceneEnd() override {
        m_Notes.push_back("end");
        NCutSceneDirector::OnNotify_CutSceneEnd();
    }
    std::vector<std::string> m_Notes;
};

TEST_F(CutSceneDirectorTest, RowsWithoutStepsWaitsWithoutLengthAndGoToNumbersOutsideTheRow) {
    MakeScreen();
    auto* director = eng::SceneObject::Create("Director")->AddComponent<NotingDirector>();

    // A row without steps ends inside its start, before the start is told.
    director->PlayCutScene(std::make_shared<NCutSceneData>(), 0);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->m_Notes, (std::vector<std::string>{"end", "start"}));

    // A waiting step of no length has no cap: its lines show one after another while it waits.
    auto waiting = std::make_shared<NCutSceneData>();
    waiting->m_CutStepList = {Step(0.0f, 0, true)};
    NCutSceneData::NCutText first;
    first.m_Text = "first";
    first.m_Duration = 1.0f;
    NCutSceneData::NCutText later = first;
    later.m_Text = "later";
    later.m_StartTime = 2.0f;
    waiting->m_CutStepList[0].m_CutTextList = {first, later};
    director->PlayCutScene(waiting, 0);
    ASSERT_NE(director->CurrentCutText(), nullptr);
    EXPECT_EQ(director->CurrentCutText()->m_Text, "first");
    eng::testing::RunFrames(50, 0.05f);
    ASSERT_TRUE(director->IsPlaying());
    ASSERT_NE(director->CurrentCutText(), nullptr);
    EXPECT_EQ(director->CurrentCutText()->m_Text, "later");
    director->SkipCutText();
    EXPECT_FALSE(director->IsPlaying()) << "the tap leaves the only step";

    // A go-to number beyond the row (it comes from the table) ends the cut-scene as its last step would.
    auto beyond = std::make_shared<NCutSceneData>();
    beyond->m_CutStepList = {Step(0.1f, 9), Step(5.0f)};
    director->m_Notes.clear();
    director->PlayCutScene(beyond, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !director->IsPlaying(); }, 10, 0.05f));
    EXPECT_EQ(director->m_Notes, (std::vector<std::string>{"start", "end"}));
}

TEST_F(CutSceneDirectorTest, AMissingClipStaysPendingAndIsLoggedOncePerCutScene) {
    MakeScreen();
    auto* director = eng::SceneObject::Create("Director")->AddComponent<NCutSceneDirector>();
    auto row = std::make_shared<NCutSceneData>();
    row->m_CutStepList = {Step(5.0f)};
    NCutSceneData::NCutSync missing;
    missing.m_SyncPath = "Resources/Test/NoSuchCutClip.prefab";
    row->m_CutStepList[0].m_CutSyncList.push_back(missing);
    eng::testing::LogCapture log;
    const auto told = [&] {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [](const eng::testing::LogCapture::Line& line) {
            return line.text.find("NoSuchCutClip") != std::string::npos;
        });
    };
    director->PlayCutScene(row, 0);
    eng::testing::RunFrames(10, 0.05f);
    EXPECT_TRUE(director->CutSyncList().empty());
    EXPECT_EQ(told(), 1);
    director->PlayCutScene(row, 0);
    eng::testing::RunFrames(3, 0.05f);
    EXPECT_EQ(told(), 2) << "a new cut-scene tells it again";
}

TEST_F(CutSceneDirectorTest, AWaveClearCutScenesEndClearsTheBattleWhateverItsGoGame) {
    SetRows(false);
    CountingBattle* battle = Battle(true);
    auto row = std::make_shared<NCutSceneData>();
    row->m_GoGame = true;
    row->m_CutStepList = {Step(0.1f)};
    battle->m_GameState = S::NGameState_WaveClearCutScene;
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Game);
    m_Director->PlayCutScene(row, 0);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Director->IsPlaying(); }, 10, 0.05f));
    EXPECT_EQ(battle->GetGameState(), S::NGameState_GameClear);
    EXPECT_FALSE(battle->SkipWaveSpawn());
}

TEST_F(CutSceneDirectorTest, TheCutSceneSceneMovesTheAttemptOnByItsPhase) {
    struct Case {
        T phase;
        T next;
        NSceneStage target;
    };
    const Case cases[] = {
        {T::TryGameState_StartCutScene, T::TryGameState_Game, NSceneStage::SceneStage_GameLoading},
        {T::TryGameState_Game, T::TryGameState_ClearCutScene, NSceneStage::SceneStage_CutSceneLoading},
        {T::TryGameState_ClearCutScene, T::TryGameState_None, NSceneStage::SceneStage_Story},
    };
    SetRows(false);
    NCutSceneManager* scene = MakeScreen<NCutSceneManager>();
    eng::testing::RunFrames(1, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.phase));
        NSession* session = NSession::sm_Session();
        // The player came from the story screen through the battle to this scene.
        session->SetCurrentStage(NSceneStage::SceneStage_CutScene);
        session->ClearSceneStage();
        session->PushSceneStage(NSceneStage::SceneStage_Story);
        session->PushSceneStage(NSceneStage::SceneStage_CutScene);
        NStageInstance::sm_Instance->TryGameData().m_TryGameState = c.phase;
        scene->ExitCutScene();
        EXPECT_EQ(NStageInstance::sm_Instance->TryGameData().m_TryGameState, c.next);
        const NSceneStage reached =
            c.next == T::TryGameState_None ? session->ToSubSceneStage() : session->ToSceneStage();
        EXPECT_EQ(reached, c.target);
    }
}

TEST_F(CutSceneDirectorTest, InTheCutSceneSceneTheStartCutScenePlaysAndItsEndLeadsToTheBattle) {
    NCutSceneData start;
    start.m_Index = 72;
    start.m_CutStepList = {Step(0.3f)};
    testsupport::SetTableRows(m_Data->m_CutSceneDataLoad, m_Data->m_CutSceneDataMap, {start},
                              &NCutSceneData::m_Index);
    NStageData row;
    row.m_GameMode = NGameMode::Adventure;
    row.m_StartCutSceneId = 72;
    NStageInstance& attempt = testsupport::SetTriedStage(row);
    attempt.TryGameData().m_TryGameState = T::TryGameState_StartCutScene;
    // The attempt outlives the scene, as the application's does.
    attempt.Owner().DontDestroyOnLoad();
    eng::Ref<NCutSceneDirector> director(
        eng::SceneObject::Create("Director")->AddComponent<NCutSceneDirector>());
    MakeScreen<NCutSceneManager>();
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_EQ(director->CutSceneId(), 72);
    NSceneStage target = NSceneStage::SceneStage_None;
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] {
            if (attempt.TryGameData().m_TryGameState != T::TryGameState_Game) {
                return false;
            }
            target = NSession::sm_Session()->ToSceneStage();
            return true;
        },
        20, 0.05f));
    EXPECT_FALSE(director && director->IsPlaying());
    EXPECT_EQ(target, NSceneStage::SceneStage_GameLoading);
}

}  // namespace

ENG_OPERATIONS(CountingBattle)
ENG_OPERATIONS(NotingDirector)
