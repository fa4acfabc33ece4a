/*
 * Enters the death temple select scene on the session's stage stack and leads out of it. Each
 * scene change works in two steps: the target stage is written to the session, then
 * LoadToSceneStage is called. The season reward's claim changes no scene and runs as a task of the
 * session.
 */
#include "client/modes/survival/NSurvivalManager.h"

#include "client/base/NSceneStage.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

void NSurvivalManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NSurvivalManager>(this);
}

void NSurvivalManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        // The stage the player came from is kept as the target before the next line replaces it.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Survival);
        session->PushSceneStage(NSceneStage::SceneStage_Survival);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NSurvivalManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSurvivalManager::ChangeToPreSceneStage() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        // With no stage left to return to, the lobby is the fallback target.
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}

void NSurvivalManager::ChangeToSurvivalDeck() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_SurvivalDeck);
    }
    LoadToSceneStage();
}

void NSurvivalManager::StartSurvivalGame() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_GameLoading);
    }
    LoadToSceneStage();
}

void NSurvivalManager::SurvivalSeasonReward() {
    if (NSession* session = NSession::Existing()) {
        // The session runs the coroutine, so the claim is not a task of this scene's manager.
        session->StartTask(session->Process_SurvivalSeasonReward());
    }
}
