/*
 * Puts the session in the temple stage on start if there is one, and leaves by popping the
 * session's stage stack and loading.
 */
#include "client/modes/temple/NTempleManager.h"

#include "client/net/session/NSession.h"

void NTempleManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NTempleManager>(this);
}

void NTempleManager::Start() {
    NManagerBase::Start();
    if (NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_Temple);
    }
}

void NTempleManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NTempleManager::ChangeToPreSceneStage() {
    // Ignored during a fade, because a repeated press would pop a second stage.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}
