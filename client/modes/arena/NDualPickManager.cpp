/*
 * Records the dual pick scene in the session's stage history and leads back from it, with Dual as
 * the fallback stage.
 */
#include "client/modes/arena/NDualPickManager.h"

#include "client/net/session/NSession.h"

void NDualPickManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NDualPickManager>(this);
}

void NDualPickManager::Start() {
    if (NSession* session = NSession::Existing()) {
        // Reads the old stage before the next call replaces it with DualPick.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_DualPick);
        session->PushSceneStage(NSceneStage::SceneStage_DualPick);
    }
    NManagerBase::Start();
}

void NDualPickManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NDualPickManager::ChangeToPreStage() {
    // A press during a fade returns here, before the history loses an entry.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Dual));
    }
    LoadToSceneStage();
}
