/*
 * Serves as a junction between scenes: entry records Multi in the session's stage history, and
 * each exit sets a target stage and calls LoadToSceneStage.
 */
#include "client/modes/arena/NMultiManager.h"

#include "client/net/session/NSession.h"

void NMultiManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NMultiManager>(this);
}

void NMultiManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        // The previous stage must be read before SetCurrentStage replaces it.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Multi);
        session->PushSceneStage(NSceneStage::SceneStage_Multi);
    }
}

void NMultiManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NMultiManager::ChangeToPreSceneStage() {
    // Placed before the pop, so repeated presses during a fade do not walk further back through
    // the history.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}

void NMultiManager::ChangeToGuild() {
    if (NSession* session = NSession::Existing()) {
        // The history is left alone, so Multi stays on it as a stage to return to.
        session->SetToSceneStage(NSceneStage::SceneStage_Guild);
    }
    LoadToSceneStage();
}

void NMultiManager::ChangeToInvade() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Invade);
    }
    LoadToSceneStage();
}
