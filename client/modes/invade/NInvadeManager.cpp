/*
 * Connects the invasion scene to the session on the way in and on the way out. Entry records the
 * stage, starts the invasion request and drops a leftover troop action. An exit writes the target
 * stage into the session first and then calls LoadToSceneStage, so the order of those two steps
 * matters.
 */
#include "client/modes/invade/NInvadeManager.h"

#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

void NInvadeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NInvadeManager>(this);
}

void NInvadeManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        session->SetCurrentStage(NSceneStage::SceneStage_Invade);
        // ChangeToPreSceneStage later pops from this same stack, so the push on entry and the pop
        // on leaving belong together.
        session->PushSceneStage(NSceneStage::SceneStage_Invade);
        // Asked on every entry: another player's invasion may have changed the base meanwhile.
        session->StartTask(session->Process_InvadeInfo());
        // A hero placement begun elsewhere: its troop-in markers come with the troop widgets.
        switch (session->SessionAction()) {
            // Other actions, SessionAction_Invade among them, pass through unchanged.
            case NSessionAction::SessionAction_TroopMove:
            case NSessionAction::SessionAction_TroopIn:
            case NSessionAction::SessionAction_TroopOut:
                session->SetSessionAction(NSessionAction::SessionAction_None);
                break;
            default:
                break;
        }
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NInvadeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // A newer manager may have stored itself in Awake before this one is destroyed; the check
    // keeps its reference alive.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NInvadeManager::ChangeToPreSceneStage() {
    // This must come before the pop: a second press during the fade would take another stage off
    // the stack.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}

void NInvadeManager::ChangeLobbyInvadeStage() {
    if (NSession* session = NSession::Existing()) {
        session->SetSessionAction(NSessionAction::SessionAction_Invade);
        session->SetToSceneStage(NSceneStage::SceneStage_LobbyInvade);
    }
    LoadToSceneStage();
}

void NInvadeManager::ChangeToDetail() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Hero);
    }
    LoadToSceneStage();
}

void NInvadeManager::EnterToGame() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_GameLoading);
    }
    LoadToSceneStage();
}
