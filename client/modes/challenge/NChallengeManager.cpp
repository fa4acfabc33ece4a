/*
 * Keeps the session's stage record in step with the league scene and moves the player out of it.
 * Start pushes the league stage on the session, and every exit except EnterToGame names its target
 * stage on the session before LoadToSceneStage runs. EnterToGame hands its stage straight to
 * ChangeStage.
 */
#include "client/modes/challenge/NChallengeManager.h"

#include "client/base/NSceneStage.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/net/session/NSession.h"

void NChallengeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NChallengeManager>(this);
}

void NChallengeManager::Start() {
    if (NSession* session = NSession::Existing()) {
        // The stage held so far has to be read before the next line replaces it with the league
        // stage.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Challenge);
        session->PushSceneStage(NSceneStage::SceneStage_Challenge);
    }
    NManagerBase::Start();
    // The start dialog reopens this way after a trip to the deck scene.
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        popups->PushPopup();
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NChallengeManager::Update() {
    NManagerBase::Update();
    if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        league->Request_PvpInfo(false);
    }
}

void NChallengeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // Clears the slot only when it still holds this object, so a manager destroyed after another
    // one's Awake leaves the newer one registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NChallengeManager::EnterToGame() {
    ChangeStage(NSceneStage::SceneStage_GameLoading);
}

void NChallengeManager::ChangeToPreStage() {
    // Returning before PopSceneStageOr matters: a second press during the fade would otherwise
    // take another entry off the back stack.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}

void NChallengeManager::ChangeToChallengeDeck() {
    // Named as the next stage, so that the league screen knows it is left for the deck and not the lobby.
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ChallengeDeck);
    }
    LoadToSceneStage();
}

void NChallengeManager::ChangeToDetail() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Detail);
    }
    LoadToSceneStage();
}

void NChallengeManager::ReqPvpSeasonReward() {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_PvpSeasonReward());
    }
}
