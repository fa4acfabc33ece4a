/*
 * Drives a battle through its states and links the player's side, the enemy side and the battle
 * screen. SetGameState is the centre: it stores the state, runs that state's handler, then tells
 * the screen and the units. Start prepares options and scenery and enters a first state if one is
 * due; OnLoadingComplete enters GameBegin. Mode, stage and wave questions are answered from the
 * current attempt's stage row and the enemy side, with neutral values when these are absent. The
 * remaining methods decide on cut-scenes, swap scenery and GUI, and leave for other scenes.
 */
#include "client/battle/NGameManager.h"

#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/battle/NBattleHooks.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NStageData.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/battle/NTryGameData.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/gui/NLoadingBlockGui.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/Renderer.h"

#include <cmath>

void NGameManager::Awake() {
    NManagerBase::Awake();
    sm_GameManager = eng::Ref<NGameManager>(this);
    m_MonopolyPlayerList.clear();
    m_MonopolyObjList.clear();
    m_kill_counter.clear();
    m_fPlayTime = 0.0f;
}

void NGameManager::Start() {
    NManagerBase::Start();
    const NGameMode mode = GetGameMode();
    if (mode == NGameMode::Invade) {
        // The invasion clock counts down from its limit.
        m_fPlayTime = static_cast<float>(NConstantsCS::InvadeDefine::INVADE_GAME_LIMIT_TIME);
    }
    if (mode != NGameMode::GameView) {
        NLoadingBlockGui::OpenLoadingBlockGui("", 0);
    }
    m_IsGod = false;
    m_GameContinue = 1;
    NBattleHooks::OnBattleBegins.Run();
    // OnDestroy removes this same stage from the session again.
    SetCurrentStage(NSceneStage::SceneStage_Game);
    if (eng::SceneObject* props = m_StageProb.Get()) {
        for (eng::Renderer* renderer : props->GetComponentsInChildren<eng::Renderer>(true)) {
            std::shared_ptr<eng::Material> material = renderer->GetMaterial();
            // Only materials that have a rim colour are tinted; other materials on the props keep
            // their look.
            if (material && material->HasProperty("_RimColor")) {
                material->SetColor("_RimColor", m_SceneRimColor);
            }
        }
    }
    m_ShowStageProb = true;
    if (NGameOption* option = NGameOption::sm_Instance.Get()) {
        // Through the setters, so the saved choices are written back as they are.
        option->SetAcceleration(NConfigManager::GameAcceleration());
        option->SetAutoSkillSaved(NConfigManager::GameAuto());
        // The scale is read back from the option after its setter ran, not taken from the saved
        // configuration. It belongs to the session and outlasts this manager, so OnDestroy puts it
        // back to 1.
        NSession::SetTimeScale(option->GameAcceleration());
    }
    // The battle screen drew its marks before the options were read.
    if (NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get()) {
        gui->DrawOptionMarks();
    }
    // The options and the time scale are in place before this, because entering a state runs its
    // handler at once.
    EnterFirstState();
    // A snapshot: the answer depends on the heroes the player's side holds at this moment, and a
    // later change of team does not update the flag by itself. Handlers run by EnterFirstState
    // above come before it is set.
    m_ExistWaveClearCutScene = GetWaveClearCutScene();
}

// A pending start or clear cut-scene takes precedence and replaces any state preset in
// m_GameState. Otherwise a preset state is entered again through SetGameState, so that its handler
// and the notifications run. With None nothing happens here, and the battle waits for a later call
// such as OnLoadingComplete.
void NGameManager::EnterFirstState() {
    using TryState = NTryGameData::NTryGameState;
    if (NStageInstance::sm_Instance) {
        const TryState state = NStageInstance::sm_Instance->TryGameData().m_TryGameState;
        if (state == TryState::TryGameState_StartCutScene || state == TryState::TryGameState_ClearCutScene) {
            SetGameState(NGameState::NGameState_CutScene);
            return;
        }
    }
    if (m_GameState != NGameState::NGameState_None) {
        SetGameState(m_GameState);
    }
}

void NGameManager::Update() {
    NManagerBase::Update();
    ProcGame();
    UpdateTime();
}

void NGameManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // Another manager may have registered itself in its Awake before this one is destroyed; its
    // registration must not be wiped.
    if (sm_GameManager.Get() == this) {
        sm_GameManager.Reset();
    }
    NSession::SetTimeScale(1.0f);
    if (NSession* session = NSession::Existing()) {
        session->RemoveSceneStage(NSceneStage::SceneStage_Game);
    }
}

// ---- States ----

void NGameManager::SetGameState(NGameState gameState) {
    using S = NGameState;
    // Stored before the handler runs, so the handler and all it calls already read the new state.
    // There is no test for an unchanged state: setting the same state twice runs its handler
    // twice.
    m_GameState = gameState;
    switch (gameState) {
        case S::NGameState_GameBegin:
            OnGameState_GameBegin();
            break;
        case S::NGameState_IntroStage:
            OnGameState_IntroStage();
            break;
        case S::NGameState_IntroWave:
            OnGameState_IntroWave();
            break;
        case S::NGameState_WaveCutScene:
            OnGameState_WaveCutScene();
            break;
        case S::NGameState_WaveClearCutScene:
            OnGameState_WaveClearCutScene();
            break;
        case S::NGameState_CutScene:
            OnGameState_CutScene();
            break;
        case S::NGameState_BattleBegin:
            OnGameState_BattleBegin();
            break;
        case S::NGameState_BattleEnd:
            OnGameState_BattleEnd();
            break;
        case S::NGameState_SpawnTroop:
            OnGameState_SpawnTroop();
            break;
        case S::NGameState_GameOverWait:
            OnGameState_GameOverWait();
            break;
        case S::NGameState_GameOver:
            OnGameState_GameOver();
            break;
        case S::NGameState_GameFail:
            OnGameState_GameFail();
            break;
        case S::NGameState_GameClear:
            OnGameState_GameClear();
            break;
        case S::NGameState_GameItemReward:
            OnGameState_GameItemReward();
            break;
        case S::NGameState_GameReward:
            OnGameState_GameReward();
            break;
        case S::NGameState_WaitFor:
            OnGameState_WaitFor();
            break;
        case S::NGameState_GameEnd:
            OnGameState_GameEnd();
            break;
        default:
            break;  // None and GameClearWait have no handler.
    }
    // A handler may itself have entered another state: the screen and the units see the one now stored.
    if (NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get()) {
        // With nested changes, if the handler of A enters B, the inner call reports B and then the
        // outer call reports B again; A itself is not reported. Receivers must therefore cope with
        // the same state twice in a row.
        gui->OnNotify_GameState(m_GameState);
    }
    // For a wave intro the screen is told but the units are not, so no emotion is triggered on
    // either side. The test reads the stored state, not the argument, to match what the screen was
    // just told.
    if (m_GameState == S::NGameState_IntroWave) {
        return;
    }
    for (NCardManager* side : Sides()) {
        side->OnEmotion_GameState(m_GameState);
    }
}

// The state is chosen when the task is created and entered after the wait, whatever state the
// battle has reached by then. A wait of 0 or less skips the suspension.
eng::Task NGameManager::SetGameStateCo(NGameState gameState, float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    SetGameState(gameState);
}

void NGameManager::StartGameStateCo(NGameState gameState, float waitTime) {
    StartTask(SetGameStateCo(gameState, waitTime));
}

void NGameManager::OnLoadingComplete() {
    SetGameState(NGameState::NGameState_GameBegin);
}

// A range test on the enum's order: any enumerator placed between BattleBegin and SpawnTroop
// counts as well, so reordering NGameState changes this result. IsGameModel depends on the order
// in the same way.
bool NGameManager::IsChatNoticeView() const {
    return m_GameState >= NGameState::NGameState_BattleBegin &&
           m_GameState <= NGameState::NGameState_SpawnTroop;
}

// Both sides are initialised before the stage applies its game start, and the pause is lifted
// last.
void NGameManager::OnGameState_GameBegin() {
    for (NCardManager* side : Sides()) {
        side->Init();
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->ApplyGameStart();
    }
    if (NGameOption* option = NGameOption::sm_Instance.Get()) {
        option->SetGamePause(false);
    }
}

// Turns, skills and ultimates left from before are dropped first; then the scenery, the models and
// the colliders of both sides are switched on, so each wave intro starts from the same picture.
void NGameManager::OnGameState_IntroWave() {
    ClearTurnQueue();
    CancelSkill();
    ClearPlayerSkillReserve();
    ClearUltimate();
    ShowStageProb(true);
    for (NCardManager* side : Sides()) {
        side->ShowPlayerModel(true, nullptr);
        side->SetCollider(true);
    }
}

// Order matters: both sides run InitWave first, then the goal value is written, and only then does
// either side begin to fight. Writing the goal after InitWave keeps that call from replacing it,
// and BattleBegin finds it in place.
void NGameManager::OnGameState_BattleBegin() {
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (deck) {
        deck->InitWave();
    }
    if (enemy) {
        enemy->InitWave();
        if (const NStageData* row = TryStageData()) {
            // The survival mode's waves all share the goal of its first entry.
            const int wave = GetGameMode() == NGameMode::DeathTemple ? 0 : enemy->m_WaveIndex;
            const std::vector<NSpawnTroopData> waves = row->SpawnWaveTroopList();
            // Wave index 2 of a three-wave stage reads entry 2, while in DeathTemple the same
            // index reads entry 0. An index outside the list leaves m_PurposeValue as it stood
            // after InitWave.
            if (wave >= 0 && wave < static_cast<int>(waves.size())) {
                enemy->m_PurposeValue = waves[static_cast<std::size_t>(wave)].m_PurposeValue;
            }
        }
    }
    if (deck) {
        deck->BattleBegin();
    }
    if (enemy) {
        enemy->BattleBegin();
    }
}

// The sides end their battle while the buffs still exist; buffs, ultimates and looping skills are
// cleared afterwards.
void NGameManager::OnGameState_BattleEnd() {
    for (NCardManager* side : Sides()) {
        side->BattleEnd();
    }
    ClearExpireBuffInst();
    ClearBuffInst(true);
    ClearUltimate();
    ClearLoopSkill();
}

// Does the clean-up of a wave intro and more: the player's objects are activated first, AI and
// buffs are cleared too, and at the end the gauges and the battle controls disappear from the
// screen.
void NGameManager::OnGameState_GameClear() {
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->SetObjActivePlayer(true, nullptr);
    }
    ClearTurnQueue();
    CancelSkill();
    ClearPlayerSkillReserve();
    ClearAiAndUltimate(true);
    ClearBuffInst(false);
    ShowStageProb(true);
    for (NCardManager* side : Sides()) {
        side->ShowPlayerModel(true, nullptr);
        side->SetCollider(true);
    }
    DestroyDeckGauge();
    if (NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get()) {
        gui->ShowGameGuiGroup(false);
        gui->ShowGameDragTacticalGroup(false);
    }
}

// Unlike GameClear, this only brings back the player's objects and the scenery; queues, skills,
// buffs and GUI are left alone.
void NGameManager::OnGameState_GameOver() {
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->SetObjActivePlayer(true, nullptr);
    }
    ShowStageProb(true);
}

// ---- Mode and stage ----

const NTryGameData* NGameManager::TryGameData() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    return stage ? &stage->TryGameData() : nullptr;
}

// The raw pointer does not keep the row alive. Use it within the calling method and do not store
// it. Null means no attempt or no stage row.
const NStageData* NGameManager::TryStageData() {
    const NTryGameData* attempt = TryGameData();
    return attempt ? attempt->TryStageData().get() : nullptr;
}

// 0 stands both for the first wave and for a missing enemy side; callers that must tell them apart
// have to check the enemy side themselves.
int NGameManager::CurrentWaveIndex() {
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    return enemy ? enemy->m_WaveIndex : 0;
}

// Returns a copy of the loaded template, or nothing if the load fails, so callers test the
// optional and not a pointer.
std::optional<NObjectTemplate> NGameManager::LoadStepTemplate(std::string_view path) {
    auto loaded =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    return loaded ? std::optional<NObjectTemplate>(*loaded) : std::nullopt;
}

// The player's side comes first and the enemy second, and a missing side is left out. Loops over
// the result need no null test and run in that order.
NGameManager::SideList NGameManager::Sides() {
    SideList sides;
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        sides.Add(deck);
    }
    if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        sides.Add(enemy);
    }
    return sides;
}

// Without a stage row the mode is None, which sends the switches below to their defaults: the
// lobby and no currency.
NGameMode NGameManager::GetGameMode() const {
    const NStageData* row = TryStageData();
    return row ? row->m_GameMode : NGameMode::None;
}

// True in every state ordered before GameClear. Challenge and PvPFriend stay true from GameClear
// on as well. Without a manager the answer is false.
bool NGameManager::IsGameModel() {
    const NGameManager* manager = sm_GameManager.Get();
    if (!manager) {
        return false;
    }
    const NGameMode mode = manager->GetGameMode();
    return manager->GetGameState() < NGameState::NGameState_GameClear || mode == NGameMode::Challenge ||
           mode == NGameMode::PvPFriend;
}

// Several modes share one scene. Modes without a case, such as DeathTemple or RoadTrial, lead to
// the lobby, and so does a new mode until it gets its own case.
NSceneStage NGameManager::GetSceneStage() const {
    using S = NSceneStage;
    switch (GetGameMode()) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
            return S::SceneStage_Aventure;
        case NGameMode::Infinity:
        case NGameMode::Dragon:
            return S::SceneStage_InfiniteSelect;
        case NGameMode::GuildWar:
            return S::SceneStage_Guild;
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
            return S::SceneStage_Challenge;
        case NGameMode::DailyDungeon:
            return S::SceneStage_Daily;
        case NGameMode::Raid:
            return S::SceneStage_Raid;
        case NGameMode::Story:
            return S::SceneStage_Story;
        default:
            return S::SceneStage_Lobby;
    }
}

// The grouping differs from GetSceneStage: Challenge has a currency but PvPFriend has none, and
// DailyDungeon, Raid and GuildWar also fall to None.
WealthType NGameManager::GetWealthByMode() const {
    switch (GetGameMode()) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Quest:
        case NGameMode::Story:
            return WealthType::Crystal;
        case NGameMode::Invade:
            return WealthType::Flag;
        case NGameMode::Infinity:
        case NGameMode::Dragon:
            return WealthType::LightKey;
        case NGameMode::DeathTemple:
            return WealthType::Skull;
        case NGameMode::Challenge:
            return WealthType::Dagger;
        case NGameMode::RoadTrial:
            return WealthType::RedKey;
        default:
            return WealthType::None;
    }
}

int NGameManager::GetStageIndex() const {
    const NStageData* row = TryStageData();
    return row ? row->m_StageIndex : 0;
}

float NGameManager::GetStageFactorByGameMode() const {
    const NStageData* row = TryStageData();
    return row ? static_cast<float>(row->m_Chapter) : 0.0f;
}

// The world counts only in Adventure; other modes give 0 even if their row has a world, whereas
// the chapter above is returned for every mode.
float NGameManager::GetStageWorldByGameMode() const {
    const NStageData* row = TryStageData();
    return row && row->m_GameMode == NGameMode::Adventure ? static_cast<float>(row->m_World) : 0.0f;
}

// One is added so that the lowest difficulty, value 0, gives 1 and stays distinct from the 0 of a
// missing row; value 2 gives 3.
float NGameManager::GetStageDifficultByGameMode() const {
    const NStageData* row = TryStageData();
    return row ? static_cast<float>(static_cast<int>(row->m_LevelOfDifficulty) + 1) : 0.0f;
}

// ---- Cut-scenes ----

namespace {

// Every hero group a cut-scene names (0 names none) must stand in the player's team.
bool CardGroupsPresent(const NCutSceneData& cutScene) {
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    for (int group : cutScene.m_CardGroupList) {
        if (group != 0 && (!deck || !deck->FindPlayerByCardGroup(group))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The current wave's cut-scene, or null if any condition fails: a stage row, a wave index within
// its list, a cut-scene on that wave, the required heroes in the team and the attempt's story
// flag.
std::shared_ptr<const NCutSceneData> NGameManager::GetWaveCutScene() const {
    const NStageData* row = TryStageData();
    if (!row) {
        return nullptr;
    }
    const int wave = CurrentWaveIndex();
    const std::vector<NSpawnTroopData> waves = row->SpawnWaveTroopList();
    if (wave < 0 || wave >= static_cast<int>(waves.size())) {
        return nullptr;
    }
    std::shared_ptr<const NCutSceneData> cutScene = waves[static_cast<std::size_t>(wave)].WaveCutSceneData();
    if (!cutScene || !CardGroupsPresent(*cutScene)) {
        return nullptr;
    }
    // TryGameData is not null here, since the row above was reached through it.
    return TryGameData()->m_ShowStory ? cutScene : nullptr;
}

bool NGameManager::GetWaveClearCutScene() const {
    const NStageData* row = TryStageData();
    if (!row) {
        return false;
    }
    std::shared_ptr<const NCutSceneData> cutScene = row->WaveClearCutScene();
    if (!cutScene) {
        return false;
    }
    const NGameMode mode = row->m_GameMode;
    // The story flag matters only in Adventure and Story; in other modes the clear cut-scene plays
    // regardless of it. GetWaveCutScene, by contrast, asks for the flag in every mode.
    if ((mode == NGameMode::Adventure || mode == NGameMode::Story) && !TryGameData()->m_ShowStory) {
        return false;
    }
    return CardGroupsPresent(*cutScene);
}

void NGameManager::SetMainMusic() {
    // If cut-scenes are being skipped, the wave's cut-scene is not consulted and the stage music
    // starts at once.
    if (m_SkipCutScene == NSkipCutScene::None) {
        // The wave's cut-scene brings its own music.
        std::shared_ptr<const NCutSceneData> cutScene = GetWaveCutScene();
        if (cutScene && cutScene->m_RecoverBgm) {
            return;
        }
    }
    NManagerBase::SetMainMusic();
}

// ---- Stage scenery, GUI, leaving ----

void NGameManager::ShowStageProb(bool show) {
    // Props, spawn root and sky are switched together. The flag is stored even when the stage has
    // no props or root.
    m_ShowStageProb = show;
    if (eng::SceneObject* props = m_StageProb.Get()) {
        props->SetActive(show);
    }
    if (eng::SceneObject* root = GetSpawnRoot()) {
        root->SetActive(show);
    }
    if (!show) {
        // The sky is saved only while one is set. If the scenery is hidden twice in a row, the
        // second call finds no sky and leaves the backup alone; without this test it would
        // overwrite it with null and the next show could not restore it.
        if (eng::RenderSettings::Skybox()) {
            m_BackupSkyMtrl = eng::RenderSettings::Skybox();
            eng::RenderSettings::SetSkybox(nullptr);
        }
    } else if (m_BackupSkyMtrl) {
        // The backup is kept after restoring, so showing twice simply sets the same sky again.
        eng::RenderSettings::SetSkybox(m_BackupSkyMtrl);
    }
}

// An empty path or a failed load leaves the present GUI in place; the overload below passes even
// an empty optional on to the screen.
void NGameManager::SetGameGui(std::string_view guiResPath) {
    if (guiResPath.empty()) {
        return;
    }
    std::optional<NObjectTemplate> loaded = LoadStepTemplate(guiResPath);
    if (loaded) {
        SetGameGui(loaded);
    }
}

void NGameManager::SetGameGui(const std::optional<NObjectTemplate>& guiRes) {
    NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get();
    if (!gui) {
        eng::Log::Error("NGameManager::SetGameGui::NSceneGameRootGui cant find.");
        return;
    }
    gui->SetGameGui(guiRes);
}

void NGameManager::AddGameGui(const std::optional<NObjectTemplate>& guiRes) {
    NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get();
    if (!gui) {
        eng::Log::Error("NGameManager::AddGameGui::NSceneGameRootGui cant find.");
        return;
    }
    gui->AddGameGui(guiRes);
}

// The path is taken by value because the task may resume after the caller's string is gone; a view
// parameter could dangle across the wait.
eng::Task NGameManager::SetGameGuiCo(float waitTime, std::string guiPath) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    // The explicit view selects the overload that loads by path.
    SetGameGui(std::string_view(guiPath));
}

eng::Task NGameManager::SetGameGuiCo(float waitTime, std::optional<NObjectTemplate> guiRes) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    SetGameGui(guiRes);
}

// The fade test must come before the pop. A second tap during the fade would otherwise take
// another entry off the session's stages and lead one scene too far back.
void NGameManager::ChangePreStage() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        ChangeSceneNotify(session->PopSceneStage());
    }
}

// Goes straight to a fixed scene: unlike ChangePreStage, it neither checks for a running fade nor
// pops the session's stages. ChangeToDailyDungeon works the same way.
void NGameManager::ChangeToLobby() {
    ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
}

void NGameManager::ChangeToDailyDungeon() {
    ChangeSceneNotify(NSceneStage::SceneStage_Daily);
}

void NGameManager::OnGameExitGame() {
    ClearBuffInst(false);
}

// ---- Presentation ----

void NGameManager::SetLightShader(bool recover) {
    for (NCardManager* side : Sides()) {
        for (const auto& info : side->m_PlayerList) {
            // Empty records and records without a unit are skipped.
            if (info && info->m_Player) {
                info->m_Player->SetLightShader(recover);
            }
        }
    }
}

void NGameManager::SetIgnoreLayerCollision() {
    const int player = eng::Layers::NameToLayer("Player");
    const int enemy = eng::Layers::NameToLayer("EnemyPlayer");
    // Both layer numbers must be valid before any pair is set. If either name is unknown, nothing
    // is changed and a warning is logged.
    if (player < 0 || enemy < 0) {
        eng::Log::Warning("NGameManager::SetIgnoreLayerCollision - the unit layers are not defined");
        return;
    }
    // The three pairs cover friend with friend, friend with foe and foe with foe, so units do not
    // block one another; their collisions with other layers are not touched.
    eng::Physics::IgnoreLayerCollision(player, player);
    eng::Physics::IgnoreLayerCollision(player, enemy);
    eng::Physics::IgnoreLayerCollision(enemy, enemy);
}

void NGameManager::BackUpRecoverTransform() {
    for (NCardManager* side : Sides()) {
        side->BackUpRecoverTransform();
    }
}

// Looks from the player's spot to the enemy's, or the other way round with inverse. The player's
// spot index is one ahead: wave 0 pairs enemy spot 0 with player spot 1. With the player at z 0
// and the enemy at z 10, forward is +10 along z, and -10 inverted. A missing side counts as the
// origin.
eng::Quaternion NGameManager::GetHeadingRotate(int waveIdx, bool inverse) {
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    const eng::Vector3 enemyPos = enemy ? enemy->GetSpotPos(waveIdx) : eng::Vector3{};
    const eng::Vector3 playerPos = deck ? deck->GetSpotPos(waveIdx + 1) : eng::Vector3{};
    const eng::Vector3 forward = inverse ? playerPos - enemyPos : enemyPos - playerPos;
    return eng::Quaternion::LookRotation(forward, eng::Vector3{0.0f, 1.0f, 0.0f});
}

// Keeps one counter per side: User counts on the left, any other flag on the right. A negative add
// takes away, so 1 followed by -1 for the same team restores the count; nothing stops it from
// going below 0.
void NGameManager::AddSkillPresent(int add, NTeamFlag teamFlag) {
    if (teamFlag == NTeamFlag::User) {
        m_SkillPresentLeftCnt += add;
    } else {
        m_SkillPresentRightCnt += add;
    }
}
