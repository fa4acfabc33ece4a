/*
 * Runs the tower selection scene: it records the scene with the session, polls the tower store,
 * and works out which stage row and camera position belong to a floor. Awake publishes the static
 * instance that FloorStageData and the drag area read, and OnDestroy withdraws it. The scene
 * changes set the session's target stage first and then call LoadToSceneStage.
 */
#include "client/modes/towers/NInfiniteSelectManager.h"

#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

void NInfiniteSelectManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NInfiniteSelectManager>(this);
}

void NInfiniteSelectManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        // The stage being left is read before SetCurrentStage overwrites it; swapped, the target
        // stage would become this scene itself.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_InfiniteSelect);
        session->PushSceneStage(NSceneStage::SceneStage_InfiniteSelect);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        popups->PushPopup();
    }
}

void NInfiniteSelectManager::Update() {
    NManagerBase::Update();
    if (NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get()) {
        towers->Request_InfinityTowerInfo();
    }
}

void NInfiniteSelectManager::OnDestroy() {
    if (eng::SceneObject* effect = m_OpenPotalEffect.Get()) {
        eng::World::Destroy(effect);
    }
    // Another manager may have put itself here in its own Awake, so the instance is cleared only
    // while it still refers to this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

int NInfiniteSelectManager::GetPatternStageIndex(bool isAngel) const {
    NInfiniteInven* inven = NInfiniteInven::sm_Instance.Get();
    if (!inven || !inven->TowerData()) {
        return 0;
    }
    return isAngel ? inven->TowerData()->m_AngelStageBegin : inven->TowerData()->m_DragonStageBegin;
}

std::shared_ptr<const NStageData> NInfiniteSelectManager::FloorStageData(bool isAngel, int floor) {
    const NInfiniteSelectManager* manager = sm_Instance.Get();
    int begin = manager ? manager->GetPatternStageIndex(isAngel) : 0;
    if (const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get(); towers && towers->TowerData()) {
        begin = isAngel ? towers->TowerData()->m_AngelStageBegin : towers->TowerData()->m_DragonStageBegin;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Floors count from 0, so with a first stage id of 5000 floor 3 is looked up as 5003.
    return data ? data->FindStageData(begin + floor) : nullptr;
}

void NInfiniteSelectManager::ChangeToPreSceneStage() {
    // Checked before the pop, so a second press during a fade takes no further stage off the
    // session's stack.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

eng::SceneObject* NInfiniteSelectManager::CreateOpenPotalEffect(bool IsAngelTower, NAttribute attribute) {
    if (eng::SceneObject* old = m_OpenPotalEffect.Get()) {
        eng::World::Destroy(old);
    }
    // Cleared before the choice below, so when no template fits the method returns null and not
    // the object just destroyed.
    m_OpenPotalEffect.Reset();
    const std::optional<NObjectTemplate>* effect = nullptr;
    if (!IsAngelTower) {
        effect = &m_DragonOpenPotal;
    } else if (const int value = static_cast<int>(attribute);
               value >= static_cast<int>(NAttribute::Fire) && value <= static_cast<int>(NAttribute::Light) &&
               static_cast<int>(m_AngelOpenPotalEff.size()) >= value) {
        // Value 3 takes entry 2; the size check above has made sure that at least three entries
        // exist.
        effect = &m_AngelOpenPotalEff[static_cast<std::size_t>(value - 1)];
    }
    // The pointer is null when no case matched, and the optional it points to is empty when the
    // template is missing.
    if (effect && *effect) {
        m_OpenPotalEffect = eng::Ref<eng::SceneObject>((*effect)->Instantiate());
    }
    return m_OpenPotalEffect.Get();
}

void NInfiniteSelectManager::ChangeToHero() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Hero);
    }
    LoadToSceneStage();
}

void NInfiniteSelectManager::ChangeTowerDeck() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_InfinityDeck);
    }
    LoadToSceneStage();
}

void NInfiniteSelectManager::MoveHeightCamera(bool move) {
    NMainCamera* camera = m_MainCamera.Get();
    if (!camera) {
        return;
    }
    const bool angel = NConfigManager::LastTower();
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const int progress = user ? user->GetStageDepth(angel ? NStageDepth::Infinity : NStageDepth::Dragon) : 0;
    const auto& anchors = angel ? m_AngelTowerFloorList : m_DragonTowerFloorList;
    const eng::SceneObject* anchor = nullptr;
    if (!anchors.empty()) {
        const auto last = static_cast<int>(anchors.size()) - 1;
        // Progress past the top stays on the last anchor: with ten anchors, depths of 10 and 37
        // both give index 9.
        anchor = anchors[static_cast<std::size_t>(std::clamp(progress, 0, last))].Get();
    }
    eng::Vector3 eye{0.0f};
    eng::Vector3 target{0.0f};
    if (anchor) {
        eye = anchor->Position() + m_CamOffset;
        target = anchor->Position() + m_CamTargetOffset;
    }
    eye.y = std::clamp(eye.y, m_CamHeightMinMax.x, m_CamHeightMinMax.y);
    target.y = std::clamp(target.y, m_CamHeightMinMax.x, m_CamHeightMinMax.y);
    // The first placement jumps whatever move says. The flag is spent only once a camera exists,
    // because the method returns earlier without one.
    if (m_currentFloor) {
        m_currentFloor = false;
        camera->SetCameraDirectMove(eye, target, 0.0f);
    } else if (move) {
        camera->SetCameraMove(eye, target, false, 0.0f);
    } else {
        camera->SetCamPos(eye);
        camera->SetCamTarPos(target);
        camera->ApplyCamPosition(0.0f);
    }
}
