/*
 * Keeps the dual scene's place in the session's stage history, opens the registration dialog and
 * leads to the pick scene or back.
 */
#include "client/modes/arena/NDualManager.h"

#include "client/net/session/NSession.h"

void NDualManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NDualManager>(this);
}

void NDualManager::Start() {
    // The stage is recorded before the base Start, so whatever the base starts already sees Dual
    // as the current stage.
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Dual);
        session->PushSceneStage(NSceneStage::SceneStage_Dual);
    }
    NManagerBase::Start();
}

void NDualManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NDualManager::ChangeToPreStage() {
    // Leaving before the pop keeps the history whole when back is pressed during a fade.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}

void NDualManager::OpenDualRegPermissionDlg() {
    if (m_DualRegPermissionPreFab) {
        PushDialog(m_DualRegPermissionPreFab);
    }
}

void NDualManager::ChangeToDualPick() {
    if (NSession* session = NSession::Existing()) {
        // Dual pick is only the target here; NDualPickManager::Start pushes it on the history once
        // that scene runs.
        session->SetToSceneStage(NSceneStage::SceneStage_DualPick);
    }
    LoadToSceneStage();
}
