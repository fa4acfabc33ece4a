#include "client/guild/NGuildManager.h"

#include "client/app/NSceneStage.h"
#include "client/net/session/NSession.h"

void NGuildManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NGuildManager>(this);
}

void NGuildManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildManager::ChangeToDetail() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Detail);
    }
    LoadToSceneStage();
}
