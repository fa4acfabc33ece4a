#include "client/heroes/grade/NPromoteManager.h"

#include "client/net/session/NSession.h"

void NPromoteManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NPromoteManager>(this);
}

void NPromoteManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPromoteManager::ChangeToPromotePresent() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_PromotePresent);
    }
    LoadToSceneStage();
}
