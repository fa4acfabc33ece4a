#include "client/app/NTitleManager.h"

#include "client/net/NSession.h"

void NTitleManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NTitleManager>(this);
}

void NTitleManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

namespace {

void LoadThrough(NManagerBase& manager, NSceneStage loading, NSceneStage target) {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(loading);
        session->SetToSubSceneStage(target);
    }
    manager.LoadToSceneStage();
}

}  // namespace

void NTitleManager::EnterLobby() {
    LoadThrough(*this, NSceneStage::SceneStage_LobbyLoading, NSceneStage::SceneStage_Lobby);
}

void NTitleManager::ChangeEnterRegist() {
    LoadThrough(*this, NSceneStage::SceneStage_RegistLoading, NSceneStage::SceneStage_Regist);
}
