#include "client/tutorial/NCutSceneDirector.h"

#include "client/app/NManagerBase.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NCutSceneManager.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>

namespace {

// Clip paths come from the cut-scene table: they must stay keys inside the bundles.
eng::SceneObject* InstantiateClip(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    if (!NBundlePath::IsSafe(path)) {
        eng::Log::Error("NCutSceneDirector - refused path " + std::string(path));
        return nullptr;
    }
    auto res = AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!res) {
        eng::Log::Warning("NCutSceneDirector - no clip " + std::string(path));
        return nullptr;
    }
    return res->Instantiate(nullptr);
}

void DestroyClip(eng::CutScene* clip) {
    if (clip) {
        clip->Stop();
        eng::World::Destroy(&clip->Owner());
    }
}

// The base clip's figures wear the scene's player rim colour, each material keeping its own alpha.
void ApplyPlayerRimColor(eng::SceneObject& root) {
    const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    for (eng::Renderer* renderer : root.GetComponentsInChildren<eng::Renderer>(true)) {
        std::shared_ptr<eng::Material> material = renderer->GetMaterial();
        if (material && material->HasProperty("_RimColor")) {
            eng::Color color = manager->m_PlayerRimColor;
            color.a = material->GetColor("_RimColor").a;
            material->SetColor("_RimColor", color);
        }
    }
}

}  // namespace

void NCutSceneDirector::Awake() {
    sm_Instance = eng::Ref<NCutSceneDirector>(this);
}

void NCutSceneDirector::Start() {
    if (m_StartupCutSceneId > 0 && NDataManager::sm_Instance) {
        PlayCutScene(m_StartupCutSceneId, 0);
    }
}

void NCutSceneDirector::OnDestroy() {
    ClearCutSyncList();
    ClearCutScene();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// ---- Playing ----

void NCutSceneDirector::PlayCutScene(int cutSceneId, int cutStep) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NCutSceneData> row = data ? data->FindCutSceneData(cutSceneId) : nullptr;
    if (row) {
        PlayCutScene(std::move(row), cutStep);
    }
}

void NCutSceneDirector::PlayCutScene(std::shared_ptr<const NCutSceneData> cutSceneData, int cutStep) {
    if (!cutSceneData) {
        return;
    }
    NSession::SetTimeScale(1.0f);
    ClearCutScene();
    m_CutSceneData = std::move(cutSceneData);
    if (NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get()) {
        gui->ClearGameGui();
        gui->ShowGameGuiGroup(false);
        gui->ShowDeckInfo(false);
        gui->ShowTactical(false);
        if (gui->m_TgTactical && gui->m_TgTactical->Value()) {
            gui->m_TgTactical->Set(false);
            if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
                battle->CancelSkill();
            }
        }
    }
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->ShowDeckGauge(false);
    }
    if (eng::SceneObject* base = InstantiateClip(m_CutSceneData->m_BaseSyncPath)) {
        ApplyPlayerRimColor(*base);
        if (eng::CutScene* clip = base->GetComponent<eng::CutScene>()) {
            m_BaseSync = eng::Ref<eng::CutScene>(clip);
            clip->Play();
        }
    }
    SetCutStep(cutStep);
    OnNotify_CutSceneStart();
}

void NCutSceneDirector::SetCutStep(int cutStepIdx) {
    m_CutStep = cutStepIdx;
    m_CutStepProcTime = 0.0f;
    m_CutSyncInstList.clear();
    ClearCutSyncList();
    const std::shared_ptr<const NCutSceneData> row = m_CutSceneData;
    if (!row || cutStepIdx < 0 || cutStepIdx >= static_cast<int>(row->m_CutStepList.size())) {
        OnNotify_CutSceneEnd();
        ForgetEnded(row);
        return;
    }
    m_CurrentCutStep = &row->m_CutStepList[static_cast<std::size_t>(cutStepIdx)];
    m_CutSyncInstList = m_CurrentCutStep->m_CutSyncList;
    UpdateCutSyncInstList();
}

void NCutSceneDirector::Update() {
    if (!m_CutSceneData) {
        return;
    }
    if (m_CurrentCutStep && !m_CurrentCutStep->m_WaitStep &&
        m_CutStepProcTime >= m_CurrentCutStep->m_Duration) {
        GoToFollowingStep();
        if (!m_CutSceneData) {
            return;
        }
    }
    UpdateCutSyncInstList();
    m_CutStepProcTime += eng::Time::DeltaTime();
    if (m_CurrentCutStep) {
        // A waiting step stays until the player acts; the last step stops at its end.
        const bool lastStep = m_CutStep == static_cast<int>(m_CutSceneData->m_CutStepList.size()) - 1;
        const float cap = m_CurrentCutStep->m_Duration;
        if ((m_CurrentCutStep->m_WaitStep || lastStep) && cap > 0.0f) {
            m_CutStepProcTime = std::min(m_CutStepProcTime, cap);
        }
    }
    m_SkipProcTime += eng::Time::DeltaTime();
}

void NCutSceneDirector::GoToFollowingStep() {
    const int gotoStep = m_CurrentCutStep ? m_CurrentCutStep->m_GotoStepId : 0;
    SetCutStep(gotoStep >= 1 ? gotoStep - 1 : m_CutStep + 1);
}

void NCutSceneDirector::SkipCutText() {
    if (!m_CutSceneData) {
        return;
    }
    m_CutStepProcTime = 0.0f;
    GoToFollowingStep();
}

void NCutSceneDirector::SkipCutStep() {
    if (m_SkipProcTime < 0.5f) {
        return;
    }
    m_SkipProcTime = 0.0f;
    if (!m_CutSceneData) {
        return;
    }
    for (const eng::Ref<eng::CutScene>& clip : m_CutSyncList) {
        if (clip) {
            clip->Advance(std::max(0.0f, clip->Duration() - clip->RunningTime()));
        }
    }
    SetCutStep(m_CutStep + 1);
}

void NCutSceneDirector::SkipResist() {
    if (m_CutSceneData) {
        SetCutStep(static_cast<int>(m_CutSceneData->m_CutStepList.size()) - 1);
    }
}

void NCutSceneDirector::EndCutScene() {
    if (!m_CutSceneData) {
        return;
    }
    const std::shared_ptr<const NCutSceneData> row = m_CutSceneData;
    OnNotify_CutSceneEnd();
    ForgetEnded(row);
}

void NCutSceneDirector::ForgetEnded(const std::shared_ptr<const NCutSceneData>& ended) {
    // What the end led to may have started the next cut-scene already: that one stays.
    if (!m_CutSceneData || m_CutSceneData == ended) {
        m_CurrentCutStep = nullptr;
        m_CutSceneData = nullptr;
    }
}

// ---- Clips ----

void NCutSceneDirector::UpdateCutSyncInstList() {
    if (!m_CurrentCutStep) {
        return;
    }
    const float stepDuration = m_CurrentCutStep->m_Duration;
    for (auto it = m_CutSyncInstList.begin(); it != m_CutSyncInstList.end();) {
        if (it->m_StartTime > m_CutStepProcTime) {
            ++it;
            continue;
        }
        eng::CutScene* clip = StartSync(*it);
        if (!clip) {
            // Tried again next frame: its unit may be on the field by then.
            ++it;
            continue;
        }
        clip->SetDuration(std::clamp(stepDuration - it->m_StartTime, 0.0f, std::max(stepDuration, 0.0f)) +
                          0.1f);
        m_CutSyncList.emplace_back(clip);
        it = m_CutSyncInstList.erase(it);
    }
}

NPlayer* NCutSceneDirector::FindSyncPlayer(const NCutSceneData::NCutSync& sync) const {
    if (m_BaseSync && !sync.m_ObjName.empty()) {
        NPlayer* found = nullptr;
        m_BaseSync->Owner().ForEachInHierarchy([&](eng::SceneObject& obj) {
            if (!found && obj.Name() == sync.m_ObjName) {
                found = obj.GetComponent<NPlayer>();
            }
        });
        return found;
    }
    if (sync.m_CardGroup > 0) {
        const NDeckManager* deck = NDeckManager::sm_Instance.Get();
        NPlayer* player = deck ? deck->FindPlayerByCardGroup(sync.m_CardGroup) : nullptr;
        if (!player) {
            const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
            player = enemy ? enemy->FindPlayerByCardGroup(sync.m_CardGroup) : nullptr;
        }
        return player;
    }
    return nullptr;
}

eng::CutScene* NCutSceneDirector::StartSync(const NCutSceneData::NCutSync& sync) {
    if (NPlayer* player = FindSyncPlayer(sync)) {
        if (player->ModelObjList().empty() || !player->ModelObjList().front()) {
            return nullptr;
        }
        NCinemaHandle* cine = player->m_CineHandle.Get();
        if (sync.m_SyncPath.empty() || !cine) {
            return nullptr;
        }
        eng::SceneObject* obj =
            cine->PlayCine(sync.m_SyncPath, player->ModelObjList().front()->LocalScale(), 1.0f, true, false);
        return obj ? obj->GetComponent<eng::CutScene>() : nullptr;
    }
    eng::SceneObject* obj = InstantiateClip(sync.m_SyncPath);
    if (!obj) {
        return nullptr;
    }
    eng::CutScene* clip = obj->GetComponent<eng::CutScene>();
    if (!clip) {
        eng::World::Destroy(obj);
        return nullptr;
    }
    clip->Play();
    return clip;
}

void NCutSceneDirector::ClearCutSyncList() {
    for (const eng::Ref<eng::CutScene>& clip : m_CutSyncList) {
        DestroyClip(clip.Get());
    }
    m_CutSyncList.clear();
}

void NCutSceneDirector::ClearCutScene() {
    m_CutSceneData = nullptr;
    m_CutSyncInstList.clear();
    DestroyClip(m_BaseSync.Get());
    m_BaseSync.Reset();
}

// ---- The end ----

void NCutSceneDirector::OnNotify_CutSceneEnd() {
    // Kept for the checks below: the clean-up forgets the row.
    const std::shared_ptr<const NCutSceneData> ended = m_CutSceneData;
    ClearCutSyncList();
    ClearCutScene();
    const NSession* session = NSession::sm_Session();
    const NSceneStage stage = session ? session->CurrentStage() : NSceneStage::SceneStage_None;
    if (stage == NSceneStage::SceneStage_CutScene) {
        if (NCutSceneManager* manager = NCutSceneManager::sm_Instance.Get()) {
            manager->ExitCutScene();
        }
        return;
    }
    if (stage == NSceneStage::SceneStage_Game && ended) {
        ResumeBattle(*ended);
    }
}

void NCutSceneDirector::ResumeBattle(const NCutSceneData& ended) {
    using TryState = NTryGameData::NTryGameState;
    if (const NGameOption* option = NGameOption::sm_Instance.Get()) {
        NSession::SetTimeScale(option->GameAcceleration());
    }
    if (NStageInstance* attempt = NStageInstance::sm_Instance.Get()) {
        const TryState tryState = attempt->TryGameData().m_TryGameState;
        if (tryState == TryState::TryGameState_StartCutScene) {
            attempt->StageStart();
            return;
        }
        if (tryState == TryState::TryGameState_ClearCutScene) {
            if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
                battle->ChangePreStage();
            }
            return;
        }
    }
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->ShowDeck(true);
    }
    if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        enemy->ShowDeck(true);
    }
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        return;
    }
    battle->SetSkipCutScene(NGameManager::NSkipCutScene::ResumeGame);
    if (ended.m_RecoverBgm) {
        battle->SetMainMusic();
    }
    if (battle->GetGameState() == NGameState::NGameState_WaveClearCutScene) {
        battle->SetGameState(NGameState::NGameState_GameClear);
        return;
    }
    if (ended.m_GoGame) {
        battle->SetSkipWaveSpawn(true);
    }
    battle->SetGameState(NGameState::NGameState_IntroWave);
}
