#include "client/heroes/grade/NTranscendManager.h"

#include "client/net/session/NSession.h"

void NTranscendManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NTranscendManager>(this);
}

void NTranscendManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NTranscendManager::ChangeToTranscendPresent() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_TranscendPresent);
    }
    LoadToSceneStage();
}
