/*
 * Runs a real-time battle as a chain of game states, while a per-frame step lets the units think
 * and act. The deck's arrival leads to the stage intro and then the wave intro; a waiting task
 * opens the battle once units, camera and cut-scene are done, and the battle's end schedules the
 * next wave intro. Two flags carry decisions between states: m_SkipCutScene keeps the intro from
 * returning to a cut-scene, and m_SkipWaveSpawn keeps it from spawning a wave twice. Skill
 * requests gather in m_QueuePlayerList, which ProcQueue works off one pass at a time.
 */
#include "client/battle/realtime/NRealTurnGameManager.h"

#include "client/app/NMainCamera.h"
#include "client/battle/NBattleHooks.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NWavePurposeGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/gui/NNotice.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NGameResult.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

constexpr const char* kChallengeIntroPath = "bundle/gui/challenge/NPanelChallengeIntroGuiPreFab.prefab";

}  // namespace

void NRealTurnGameManager::Awake() {
    NGameManager::Awake();
    sm_RtInstance = eng::Ref<NRealTurnGameManager>(this);
}

void NRealTurnGameManager::Start() {
    NGameManager::Start();
    // The battle's fixed steps (its triggers and hits) fall on its own frames, whatever the screens before
    // it left of a step: a battle is a function of its data, seed, step and input.
    eng::Application::RestartFixedStep();
    if (NCineConfig* config = NCineConfig::sm_Instance.Get()) {
        // With automatic skills the cinematics neither take the camera nor fade the scene.
        const NGameOption* option = NGameOption::sm_Instance.Get();
        // Without an option object this is false, so both locks are written as off rather than
        // left at an earlier battle's values.
        const bool autoSkill = option && option->AutoSkill();
        config->m_LockCameraFocus = autoSkill;
        config->m_LockFade = autoSkill;
    }
}

// Thinking and the queue both stop while the battle is disabled or a queued turn is in action.
// Tactical mode and tutorials stop only the thinking: turns already queued are still carried out.
// UpdateAi runs on every frame regardless, so units keep progressing what they have begun.
void NRealTurnGameManager::Update() {
    NGameManager::Update();
    // Units hold their thoughts while the player commands them or a tutorial leads.
    const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    const bool mayThink = !(tactical && tactical->TacticalMode()) && !NBattleHooks::TutorialPlaying();
    if (m_EnableBattle && !IsTurnQueueAction()) {
        if (mayThink) {
            ThinkAi();
        }
        ProcQueue();
    }
    UpdateAi();
}

void NRealTurnGameManager::OnDestroy() {
    NGameManager::OnDestroy();
    // Cleared only while it still points here, so a manager that registered itself in the meantime
    // keeps its place.
    if (sm_RtInstance.Get() == this) {
        sm_RtInstance.Reset();
    }
}

// ---- States ----

void NRealTurnGameManager::SetGameState(NGameState gameState) {
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (gameState <= NGameState::NGameState_SpawnTroop && deck && deck->IsForceGameEnd()) {
        // A battle being ended by force goes on to its end states only.
        const NGameMode mode = GetGameMode();
        if (mode != NGameMode::Invade) {
            eng::Log::Error("IsForceGameEnd == true. mode " + std::string(eng::EnumName(mode)));
        }
        return;
    }
    NGameManager::SetGameState(gameState);
}

// Picks the spawn routine for the mode and returns its task unstarted; the caller has to start it.
// The deck manager is used without a check, so it must exist before the call. A mode that is not
// listed yields no task, and then nothing is spawned from here.
std::optional<eng::Task> NRealTurnGameManager::DeckSpawner(NGameMode mode) {
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    switch (mode) {
        case NGameMode::None:
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Quest:
        case NGameMode::DailyDungeon:
        case NGameMode::Event:
        case NGameMode::Story:
            return deck->SpawnDeckCo();
        case NGameMode::Invade:
            return deck->SpawnInvadeDeckCo(0.0f);
        case NGameMode::Infinity:
        case NGameMode::Dragon:
            return deck->SpawnInfinityDeckCo();
        case NGameMode::GuildWar:
            return deck->SpawnGuildWarDeckCo();
        case NGameMode::DeathTemple:
            return deck->SpawnSurvivalDeckCo();
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
            return deck->SpawnChallengeDeckCo();
        case NGameMode::GameView:
            return deck->SpawnGameViewCo();
        case NGameMode::Raid:
            return deck->SpawnRaidCo();
        case NGameMode::RoadTrial:
            return deck->SpawnRoadTrialDeckCo();
        default:
            return std::nullopt;
    }
}

void NRealTurnGameManager::OnGameState_GameBegin() {
    NGameManager::OnGameState_GameBegin();
    if (!NDeckManager::sm_Instance) {
        return;
    }
    const NGameMode mode = GetGameMode();
    if (std::optional<eng::Task> spawner = DeckSpawner(mode)) {
        StartTask(std::move(*spawner));
    }
    if (mode == NGameMode::Challenge || mode == NGameMode::PvPFriend) {
        SetGameGui(std::string_view(kChallengeIntroPath));
        if (NGameOption* option = NGameOption::sm_Instance.Get()) {
            option->SetAutoSkill(true);
        }
    }
}

void NRealTurnGameManager::OnGameState_IntroStage() {
    NGameManager::OnGameState_IntroStage();
    // The wave intro is scheduled through StartGameStateCo with no delay instead of being entered
    // directly from this handler.
    StartGameStateCo(NGameState::NGameState_IntroWave, 0.0f);
}

// Plays the cut-scene that opens the current wave. With no director or no stage attempt the battle
// begins at once. Otherwise the wave's units are spawned first, the sides are hidden if the
// cut-scene asks for it, and turns and skills left from before are dropped so that none of them
// fires during the scene.
void NRealTurnGameManager::OnGameState_WaveCutScene() {
    if (!NBattleHooks::CutSceneDirector() || !NStageInstance::sm_Instance) {
        SetGameState(NGameState::NGameState_BattleBegin);
        return;
    }
    const NStageData* row = TryStageData();
    const int wave = CurrentWaveIndex();
    const std::vector<NSpawnTroopData> waves =
        row ? row->SpawnWaveTroopList() : std::vector<NSpawnTroopData>();
    if (wave < 0 || wave >= static_cast<int>(waves.size())) {
        return;
    }
    std::shared_ptr<const NCutSceneData> cutScene = waves[static_cast<std::size_t>(wave)].WaveCutSceneData();
    if (!cutScene) {
        return;
    }
    // The wave stands in its cut-scene: it is spawned now, and not again by the intro.
    m_SkipWaveSpawn = true;
    SpawnWave();
    HideSidesFor(*cutScene);
    ClearTurnQueue();
    ClearPlayerSkillReserve();
    ClearSkill();
    if (cutScene->m_GoGame) {
        // The intro runs while the cut-scene plays.
        m_SkipCutScene = NSkipCutScene::SkipCutScene;
        SetGameState(NGameState::NGameState_IntroWave);
    }
    // From the second wave on the cut-scene starts three seconds late: wave index 0 gives 0 s,
    // index 1 gives 3 s. Without an enemy manager there is no delay.
    const float wait = NEnemyManager::sm_Instance && wave >= 1 ? 3.0f : 0.0f;
    StartTask(OnGameState_WaveCutSceneCo(wait, std::move(cutScene)));
}

// Takes the shared pointer by value, so the task itself keeps the cut-scene data alive through the
// wait, after the handler that started it has returned.
eng::Task NRealTurnGameManager::OnGameState_WaveCutSceneCo(float waitTime,
                                                           std::shared_ptr<const NCutSceneData> cutScene) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    NBattleHooks::OnPlayCutScene.Run(std::move(cutScene));
}

// Plays the cut-scene that follows a cleared wave, either here or in another scene. When the
// stage's first scene differs from the cut-scene's own, the attempt is marked ClearCutScene and
// the other scene is loaded; OnGameState_CutScene looks for that mark and plays it there. An empty
// scene list counts as no difference, so the cut-scene plays in place.
void NRealTurnGameManager::OnGameState_WaveClearCutScene() {
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    if (!NBattleHooks::CutSceneDirector() || !attempt) {
        SetGameState(NGameState::NGameState_BattleBegin);
        return;
    }
    const NStageData* row = TryStageData();
    std::shared_ptr<const NCutSceneData> cutScene = row ? row->WaveClearCutScene() : nullptr;
    if (!cutScene) {
        return;
    }
    // The row needs no check here: a cut-scene can only have come from an existing row.
    const std::vector<int> scenes = row->StageScenePathList();
    if (!scenes.empty() && scenes.front() != cutScene->m_ScenePathId) {
        // Staged in a scene of its own.
        attempt->TryGameData().m_TryGameState = NTryGameData::NTryGameState::TryGameState_ClearCutScene;
        if (NSession* session = NSession::sm_Session()) {
            session->SetToSceneStage(NSceneStage::SceneStage_CutSceneLoading);
        }
        LoadToSceneStage();
        return;
    }
    HideSidesFor(*cutScene);
    NBattleHooks::OnPlayCutScene.Run(std::move(cutScene));
}

void NRealTurnGameManager::OnGameState_CutScene() {
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    if (!NBattleHooks::CutSceneDirector() || !attempt) {
        SetGameState(NGameState::NGameState_BattleBegin);
        return;
    }
    // Only an attempt marked by the wave-clear step plays its cut-scene in this state; with any
    // other mark the handler leaves everything as it is.
    if (attempt->TryGameData().m_TryGameState != NTryGameData::NTryGameState::TryGameState_ClearCutScene) {
        return;
    }
    const NStageData* row = TryStageData();
    std::shared_ptr<const NCutSceneData> cutScene = row ? row->WaveClearCutScene() : nullptr;
    if (!cutScene) {
        return;
    }
    HideSidesFor(*cutScene);
    NBattleHooks::OnPlayCutScene.Run(std::move(cutScene));
}

void NRealTurnGameManager::HideSidesFor(const NCutSceneData& cutScene) {
    if (!cutScene.m_HideDeck) {
        return;
    }
    for (NCardManager* side : Sides()) {
        side->ShowDeck(false);
    }
}

// Decides between cut-scene, stage intro and plain wave intro. With the flag at None, a wave that
// has a cut-scene goes to that state first and this handler stops before the base step.
// SkipCutScene and ResumeGame mean the cut-scene has had its turn; each is reset to None as it is
// used, so the next wave's cut-scene is considered afresh.
void NRealTurnGameManager::OnGameState_IntroWave() {
    NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    if (screen) {
        screen->ShowDeckInfo(false);
        screen->ShowTactical(false);
    }
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    // Both sides must stand at index 0; if either manager is missing, the wave is treated as a
    // later one and the stage intro is not played.
    const bool firstWave = deck && enemy && deck->m_WaveIndex == 0 && enemy->m_WaveIndex == 0;
    std::shared_ptr<const NCutSceneData> cutScene = GetWaveCutScene();
    switch (m_SkipCutScene) {
        case NSkipCutScene::None:
            if (cutScene) {
                SetGameState(NGameState::NGameState_WaveCutScene);
                return;
            }
            break;
        case NSkipCutScene::SkipCutScene:
            m_SkipCutScene = NSkipCutScene::None;
            break;
        case NSkipCutScene::ResumeGame:
            m_SkipCutScene = NSkipCutScene::None;
            if (screen) {
                screen->ClearGameGui();
                screen->ShowGameGuiGroup(true);
            }
            if (cutScene && firstWave) {
                // The first wave's cut-scene has played: the stage intro follows it, unless the game went on
                // under the cut-scene.
                NGameManager::OnGameState_IntroWave();
                // The order of the test matters: when the game went on under the cut-scene,
                // PlayIntroPath is not called at all. When it is called and reports false, the
                // on-path intro takes its place.
                if (cutScene->m_GoGame || !PlayIntroPath()) {
                    StartIntroOnPlayPath();
                }
                ShowDeathTempleFloor();
                return;
            }
            break;
    }
    NGameManager::OnGameState_IntroWave();
    // On later waves the first half of the test already decides, so the stage's intro path is
    // tried on the first wave only.
    if (!firstWave || !PlayIntroPath()) {
        StartIntroOnPlayPath();
    }
    ShowDeathTempleFloor();
    // Each invasion wave names the opponent's troop it brings.
    if (GetGameMode() == NGameMode::Invade) {
        SetGameGui(std::string_view(NConstants::NPanelInvadeIntroGui_Path));
    }
}

// Brings both sides in for the wave: units already present are sent to their spots, the pace is
// raised where it applies, then the new wave is spawned and its boss announced.
eng::Task NRealTurnGameManager::OnGameState_IntroWaveCo(float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    for (NCardManager* side : Sides()) {
        side->OnEmotion_GameState(NGameState::NGameState_IntroWave);
    }
    const int wave = CurrentWaveIndex();
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->DeckPlayerMoveToBattleSpot(NTeamFlag::User, wave, false);
    }
    if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        // The enemy side is sent to the index before its own, so with its index at 0 the argument
        // is -1.
        enemy->DeckPlayerMoveToBattleSpot(NTeamFlag::Enemy, enemy->m_WaveIndex - 1, false);
    }
    // Later waves (and every raid wave) come in faster; the battle begin puts the speed back.
    if (NGameOption::sm_Instance &&
        ((!NBattleHooks::CutScenePlaying() && wave >= 1) || GetGameMode() == NGameMode::Raid)) {
        // Adds to the present speed instead of setting it. The increase is made only when an
        // option object exists, since OnGameState_BattleBegin takes the normal speed from that
        // object; without it nothing there would undo the increase.
        NSession::SetTimeScale(NSession::TimeScale() + NConstantsCS::GameSetting::AddWaveAcceleration);
    }
    if (m_SkipWaveSpawn) {
        // The flag serves one wave: whoever set it has taken care of this spawn, and clearing it
        // lets the next wave spawn normally.
        m_SkipWaveSpawn = false;
    } else {
        SpawnWave();
    }
    AnnounceBoss();
}

// All conditions must hold together. Waiving the units lifts only the first of them: a camera
// still on its path, a playing cut-scene, an open pause dialog or remaining intro time each hold
// the battle back. A missing deck manager or camera counts as ready.
bool NRealTurnGameManager::IsReadyToBattle(bool unitsWaived) const {
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    const NMainCamera* camera = m_MainCamera.Get();
    return (unitsWaived || !deck || deck->IsReadyToBattle()) && !(camera && camera->IsPlayPathAnimation()) &&
           !NBattleHooks::CutScenePlaying() && !NGamePauseDlg::sm_Instance && IntroWaitTime() <= 0.0f;
}

// Waits for the wave to settle, frames the field, lets the camera finish moving and then opens the
// battle. Readiness is polled about twice a second, not every frame.
eng::Task NRealTurnGameManager::IntroWaveCo_BattleBeginCo(float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    co_await eng::Seconds(0.5f);
    // A unit that cannot reach its battle spot (it cannot move) must not hold the battle's clock: past the
    // bound the battle begins with it where it stands, so the stage's time limit still runs.
    float waited = 0.0f;
    bool waived = false;
    while (!IsReadyToBattle(waived)) {
        co_await eng::NextFrame();
        co_await eng::Seconds(0.5f);
        // Counts the half-second pauses of this loop only, not the extra frames or the waits
        // before it. With a bound of 2 s the units would be waived at the end of the fourth pass.
        // The loop then still runs until the camera, cut-scene, pause and intro conditions are
        // met, and the warning is logged once.
        waited += 0.5f;
        if (!waived && waited >= NConstantsCS::GameSetting::IntroArrivalBound) {
            waived = true;
            eng::Log::Warning("IntroWave: units not at their battle spots after {} s; the battle begins",
                              NConstantsCS::GameSetting::IntroArrivalBound);
        }
    }
    FrameBattleField();
    // The camera is read again every frame: the scene may lose it while it moves.
    while (m_MainCamera && m_MainCamera->CameraState() == NCameraState::CameraState_Move) {
        co_await eng::NextFrame();
    }
    if (NMainCamera* camera = m_MainCamera.Get()) {
        camera->SetCameraChase(true, false, false);
    }
    // Emptied before the state change, so the battle-begin handlers do not find this finished wait
    // still recorded as pending.
    m_CoBattleBegin = eng::TaskHandle();
    SetGameState(NGameState::NGameState_BattleBegin);
}

void NRealTurnGameManager::OnGameState_BattleBegin() {
    NGameManager::OnGameState_BattleBegin();
    NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    if (screen &&
        (m_SkipCutScene == NSkipCutScene::ResumeGame || m_SkipCutScene == NSkipCutScene::SkipCutScene)) {
        screen->ClearGameGui();
        screen->ShowGameGuiGroup(true);
    }
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        // Units that were waived during the wait may still be short of their spots; this sends the
        // player's side there again.
        deck->DeckPlayerMoveToBattleSpot(NTeamFlag::User, CurrentWaveIndex(), false);
    }
    InitThinkAi();
    for (NCardManager* side : Sides()) {
        side->CreateDeckGauge(true);
    }
    if (screen) {
        screen->ShowDeckInfo(true);
        screen->ShowDeckGauge(true);
        screen->ShowTactical(true);
    }
    // The wave intro's speed-up ends here.
    if (const NGameOption* option = NGameOption::sm_Instance.Get()) {
        // Sets the speed outright, so increases from several wave intros cannot add up.
        NSession::SetTimeScale(option->GameAcceleration());
    }
    SetBaseViewFromPath();
    BackUpRecoverTransform();
    ShowWavePurpose();
    PlaceBattleCage();
    SetIgnoreLayerCollision();
    if (GetGameMode() == NGameMode::DeathTemple && NEnemyManager::sm_Instance) {
        // The wave index counts from zero and the notice from one: index 0 is shown as wave 1.
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Fomat_InGame_Wave"),
                                                    CurrentWaveIndex() + 1,
                                                    NConstantsCS::Survival::MaxSuvivalWave));
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

// Replaces the battle cage, destroying the previous one first so that cages do not pile up from
// wave to wave. If either side's manager is missing, the new cage stays where its prefab put it.
void NRealTurnGameManager::PlaceBattleCage() {
    if (!m_BattleCagePrefab) {
        return;
    }
    if (m_BattleCageObj) {
        eng::World::Destroy(m_BattleCageObj.Get());
    }
    m_BattleCageObj = eng::Ref<eng::SceneObject>(m_BattleCagePrefab->Instantiate());
    eng::SceneObject* cage = m_BattleCageObj.Get();
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!cage || !deck || !enemy) {
        return;
    }
    // Midway between the two sides' spots of the wave, facing from the player's towards the enemy's.
    const eng::Vector3 user = deck->GetSpotPos(enemy->m_WaveIndex + 1);
    const eng::Vector3 foe = enemy->GetSpotPos(enemy->m_WaveIndex);
    cage->SetPosition((user + foe) * 0.5f);
    // Two spots in the same place give a zero vector, which has no direction to look along; the
    // cage then keeps its rotation.
    if (const eng::Vector3 along = foe - user; along.x != 0.0f || along.y != 0.0f || along.z != 0.0f) {
        cage->SetRotation(eng::Quaternion::LookRotation(along));
    }
}

// Winds the wave down: buffs, fades, colours, tactical mode and the cage are put back before the
// next wave intro is scheduled a tenth of a second later.
void NRealTurnGameManager::OnGameState_BattleEnd() {
    NGameManager::OnGameState_BattleEnd();
    ClearBuffException();
    if (NWavePurposeGui* purpose = NWavePurposeGui::sm_Instance.Get()) {
        purpose->DestroyAfterPresent();
    }
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (deck) {
        deck->SetAiState_None();
        deck->ClearFade(nullptr);
        deck->RecoverShader(nullptr);
        deck->RecoverColor(nullptr);
    }
    SetTurnQueueProcTime(0.0f);
    if (NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get(); gui && gui->m_TgTactical) {
        if (gui->m_TgTactical->Value()) {
            gui->m_TgTactical->Set(false);
        }
    }
    // The enemy side has already moved on: the player's units regroup on the beaten wave's spot.
    if (deck) {
        // If the current index already reads 1, the wave just beaten was 0, and that is where the
        // units gather.
        deck->DeckPlayerMoveToBattleSpot(NTeamFlag::User, CurrentWaveIndex() - 1, false);
    }
    if (const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
        enemy && GetGameMode() == NGameMode::Invade) {
        // The beaten defenders vanish a while after the wave, when the next intro is well under way.
        NCardManager::ObjectList beaten;
        // The list is taken now, before the next intro can spawn its wave, so the delayed
        // destruction reaches only the units present at this moment.
        enemy->SetPlayerObjectList(beaten, false, nullptr);
        StartTask(DestroyObjListCo(std::move(beaten), 4.0f));
    }
    if (m_BattleCageObj) {
        eng::World::Destroy(m_BattleCageObj.Get());
        m_BattleCageObj.Reset();
    }
    StartGameStateCo(NGameState::NGameState_IntroWave, 0.1f);
}

void NRealTurnGameManager::OnGameState_SpawnTroop() {
    NGameManager::OnGameState_SpawnTroop();
    // Keeps the next wave intro from spawning its wave; this state brings in only the player's
    // invasion deck.
    m_SkipWaveSpawn = true;
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        StartTask(deck->SpawnInvadeDeckCo(0.0f));
    }
}

// ---- Spawn notifications ----

void NRealTurnGameManager::OnNotify_OnSpawnDeck(bool force) {
    if (m_GameState != NGameState::NGameState_GameBegin && !force) {
        return;
    }
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->InitDeckInfoGuiAllPlayer();
    }
    // The camera follows the team that just arrived.
    NMainCamera* camera = m_MainCamera.Get();
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (camera && deck) {
        NCardManager::ObjectList chase;
        deck->SetPlayerObjectList(chase, true, nullptr);
        camera->SetChaseList(chase);
    }
    SetGameState(NGameState::NGameState_IntroStage);
}

// ---- Turn queue and AI ----

void NRealTurnGameManager::ProcQueue() {
    // A turn may queue or clear entries (a unit that falls leaves the queue): the pass visits a copy and
    // removes what it finished afterwards, so the live queue is never changed under the visit.
    const std::vector<NQueueInfo> pass = m_QueuePlayerList;
    std::vector<NQueueInfo> finished;
    for (const NQueueInfo& info : pass) {
        NPlayer* unit = info.m_Player.Get();
        // Noted before the checks, so entries whose unit or AI is gone are removed as well instead
        // of staying in the queue.
        finished.push_back(info);
        if (!unit) {
            continue;
        }
        NAiBase* ai = unit->m_Ai.Get();
        if (!ai) {
            continue;
        }
        // Asked before the turn, which may take the unit out of the battle.
        const bool ultimate = info.m_SkillData && ai->IsUltimateSkill(*info.m_SkillData);
        ai->OnAiNotify_TurnQueueAction();
        // One ultimate per pass: later entries wait until it has played.
        if (ultimate) {
            break;
        }
    }
    for (const NQueueInfo& done : finished) {
        const auto at =
            std::find_if(m_QueuePlayerList.begin(), m_QueuePlayerList.end(), [&](const NQueueInfo& info) {
                return info.m_Player.Get() == done.m_Player.Get() && info.m_SkillData == done.m_SkillData;
            });
        // The turn itself may already have removed the entry, in which case there is nothing left
        // to erase.
        if (at != m_QueuePlayerList.end()) {
            m_QueuePlayerList.erase(at);
        }
    }
}

// Queues a living unit's turn at the back. Unit and skill together identify an entry: the same
// pair is held once, while one unit may wait with two different skills. A null skill is accepted
// and counts as a value of its own.
void NRealTurnGameManager::AddTurnQueue(NPlayer* queuePlayer, const NSkillData* skillData) {
    if (!queuePlayer || !queuePlayer->IsAlive()) {
        return;
    }
    const bool queued =
        std::any_of(m_QueuePlayerList.begin(), m_QueuePlayerList.end(), [&](const NQueueInfo& info) {
            return info.m_Player.Get() == queuePlayer && info.m_SkillData == skillData;
        });
    if (!queued) {
        m_QueuePlayerList.push_back(NQueueInfo{eng::Ref<NPlayer>(queuePlayer), skillData});
    }
}

void NRealTurnGameManager::ClearTurnQueue(NPlayer* nPlayer) {
    // Without this check a null argument would match every entry whose unit no longer exists.
    if (!nPlayer) {
        return;
    }
    // Removes all of the unit's entries, whichever skill each one names.
    std::erase_if(m_QueuePlayerList,
                  [nPlayer](const NQueueInfo& info) { return info.m_Player.Get() == nPlayer; });
}

void NRealTurnGameManager::ClearTurnQueue() {
    NGameManager::ClearTurnQueue();
    m_QueuePlayerList.clear();
}

void NRealTurnGameManager::ThinkAi() {
    for (NCardManager* side : Sides()) {
        side->ThinkAi();
    }
}

void NRealTurnGameManager::UpdateAi() {
    for (NCardManager* side : Sides()) {
        side->UpdateAi();
    }
}

void NRealTurnGameManager::SetTurnQueueProcTime(float activeTime) {
    for (NCardManager* side : Sides()) {
        side->SetTurnQueueProcTime(activeTime);
    }
}

void NRealTurnGameManager::ShowCoverObjList(bool show) {
    for (const eng::Ref<eng::SceneObject>& cover : m_CoverObjList) {
        // Covers that have been destroyed are passed over, and those already in the wanted state
        // are not switched again.
        if (eng::SceneObject* object = cover.Get(); object && object->ActiveSelf() != show) {
            object->SetActive(show);
        }
    }
}

void NRealTurnGameManager::SetBattleTargetPosition() {
    for (NCardManager* side : Sides()) {
        side->SetBattleTargetPosition();
    }
}

void NRealTurnGameManager::ClearSpawnRoot() {
    NGameManager::ClearSpawnRoot();
    // The queue refers to spawned units, so it is emptied together with the spawn root.
    m_QueuePlayerList.clear();
}
