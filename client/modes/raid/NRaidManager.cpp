/*
 * Enters and leaves the raid scene. Start records the raid stage on the session and picks the top
 * menu before the base start runs, then triggers the tutorial check. Both exits write the target
 * stage on the session before they ask for the load.
 */
#include "client/modes/raid/NRaidManager.h"

#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

void NRaidManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NRaidManager>(this);
}

void NRaidManager::Start() {
    if (NSession* session = NSession::Existing()) {
        // Reads the stage the player came from while it is still the current one; the next call
        // replaces it.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Raid);
        session->PushSceneStage(NSceneStage::SceneStage_Raid);
    }
    m_TopMenu = NTopMenu::TopMenu_R_RS1_RS2_RS3_C;
    // The base start sets the music, the main screen and the top menu; the popup queue shows on the
    // manager's first frame.
    NManagerBase::Start();
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NRaidManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRaidManager::ChangeToPreStage() {
    // Without this check, a second press during the fade would pop another stage from the history
    // and change the target.
    if (IsScreenFadePresent()) {
        return;
    }
    NSceneStage target = NSceneStage::SceneStage_Lobby;
    if (NSession* session = NSession::Existing()) {
        target = session->PopSceneStageOr(NSceneStage::SceneStage_Lobby);
        session->SetToSceneStage(target);
    }
    LoadToSceneStage();
}

void NRaidManager::ChangeToRaidDeck() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_RaidDeck);
    }
    LoadToSceneStage();
}
