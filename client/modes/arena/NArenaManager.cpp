/*
 * Runs the arena scene's stage bookkeeping: entry records the arena in the session and its
 * history, and the two exits name a target stage there before LoadToSceneStage leaves the scene.
 */
#include "client/modes/arena/NArenaManager.h"

#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

void NArenaManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NArenaManager>(this);
}

void NArenaManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        // The stage being left is saved as the target first, since the next call replaces it.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Arena);
        session->PushSceneStage(NSceneStage::SceneStage_Arena);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NArenaManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NArenaManager::ChangeToPreStage() {
    // Tested before the history is popped, so a press during a fade uses up no entry.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}

void NArenaManager::ChangeToArenaDeck() {
    if (IsScreenFadePresent()) {
        return;
    }
    // Only the target is named here; NArenaDeckManager::SetCurrentStage adds the deck scene to the
    // history.
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ArenaDeck);
    }
    LoadToSceneStage();
}
