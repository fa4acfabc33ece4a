/*
 * Runs the hero screen for the death temple troop and decides where the player goes on leaving it.
 * SetCurrentStage puts the deck stage on the session's stage stack, and ChangeToPreStage takes a
 * stage off again when it leaves the scene. Wherever a session exists, the target stage is written
 * to it before LoadToSceneStage is called.
 */
#include "client/modes/survival/NSurvivalDeckManager.h"

#include "client/heroes/NSceneHeroRootGui.h"
#include "client/net/session/NSession.h"

void NSurvivalDeckManager::Awake() {
    NRtHeroManager::Awake();
    sm_SurvivalDeckInst = eng::Ref<NSurvivalDeckManager>(this);
}

void NSurvivalDeckManager::Start() {
    NRtHeroManager::Start();
    SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
}

void NSurvivalDeckManager::SetCurrentStage(NSceneStage) {
    if (NSession* session = NSession::Existing()) {
        // The stage being left is saved as the target first; once SetCurrentStage has run,
        // CurrentStage would no longer return it.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_SurvivalDeck);
        session->PushSceneStage(NSceneStage::SceneStage_SurvivalDeck);
    }
}

void NSurvivalDeckManager::OnDestroy() {
    NRtHeroManager::OnDestroy();
    if (sm_SurvivalDeckInst.Get() == this) {
        sm_SurvivalDeckInst.Reset();
    }
}

void NSurvivalDeckManager::ChangeToPreStage() {
    // Dropped during a fade, so a second press cannot pop the stack again.
    if (IsScreenFadePresent()) {
        return;
    }
    NSession* session = NSession::Existing();
    if (session && session->LastSceneStage() == NSceneStage::SceneStage_Game) {
        // Reached from a death temple battle: back leads to the death temple, not to the adventure map.
        session->PopSceneStage();
        session->SetToSceneStage(NSceneStage::SceneStage_Survival);
        LoadToSceneStage();
        return;
    }
    NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    // Detail closes to the deck view inside the same scene: the stack stays as it is and nothing
    // loads.
    if (root && root->HeroDetailMode() == NHeroDetailMode::Detail) {
        root->SetHeroDetailMode(NHeroDetailMode::Deck, true, false);
        return;
    }
    if (session) {
        session->SetSessionAction(NSessionAction::SessionAction_None);
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NSurvivalDeckManager::ChangeToSurvivalDeck() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_SurvivalDeck);
    }
    LoadToSceneStage();
}
