#include "client/heroes/grade/NHeroComposeManager.h"

#include "client/net/session/NSession.h"

void NHeroComposeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroComposeManager>(this);
}

void NHeroComposeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroComposeManager::ChangeToComposeDirection() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ComposeDirection);
    }
    LoadToSceneStage();
}
