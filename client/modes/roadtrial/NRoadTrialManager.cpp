/*
 * Keeps the session's stage record in step with the road-trial scene and works out which gates
 * exist. Start notes the stage the player came from and pushes this one on the history; the two
 * ChangeTo methods set the target stage before LoadToSceneStage and do nothing while a screen fade
 * is present. The gate checks read one stage row per gate, from START_STAGE_INDEX upward.
 */
#include "client/modes/roadtrial/NRoadTrialManager.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NRoadTrialManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NRoadTrialManager>(this);
}

void NRoadTrialManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        // CurrentStage is read before it is overwritten, so the to-stage holds the scene just
        // left.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_RoadTrial);
        session->PushSceneStage(NSceneStage::SceneStage_RoadTrial);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NRoadTrialManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // If a newer manager has already taken over sm_Instance, its reference is left alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRoadTrialManager::ChangeToPreStage() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}

void NRoadTrialManager::ChangeToRoadTrialDeck() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_RoadTrialDeck);
    }
    LoadToSceneStage();
}

bool NRoadTrialManager::EnableNextStageData() {
    using Define = NConstantsCS::RoadTrialDefine;
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!store || !data) {
        return false;
    }
    const int cleared = store->RoadTrialInfo ? store->RoadTrialInfo->stageClearIndex : 0;
    if (cleared >= Define::MAX_STAGE_INDEX) {
        return false;
    }
    // With 3 gates cleared this reads START_STAGE_INDEX + 3, the row of gate 4, which is the next
    // to play.
    auto row = data->FindStageData(Define::START_STAGE_INDEX + cleared);
    return row && row->m_GameMode == NGameMode::RoadTrial;
}

int NRoadTrialManager::GetStageCount() {
    using Define = NConstantsCS::RoadTrialDefine;
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Without NDataManager the loop body does not run and the count stays 0.
    int count = 0;
    for (int gate = 0; data && gate < Define::MAX_STAGE_INDEX; ++gate) {
        auto row = data->FindStageData(Define::START_STAGE_INDEX + gate);
        count += row && row->m_GameMode == NGameMode::RoadTrial ? 1 : 0;
    }
    return count;
}

eng::SceneObject* NRoadTrialManager::CreateGateEff() {
    return m_CurGateEffPreFab ? m_CurGateEffPreFab->Instantiate() : nullptr;
}
