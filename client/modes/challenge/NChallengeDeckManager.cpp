/*
 * Keeps one manager of the live deck reachable through a static reference, puts league troop 1 on
 * the stage and records the scene stage in the session.
 */
#include "client/modes/challenge/NChallengeDeckManager.h"

#include "client/net/session/NSession.h"

void NChallengeDeckManager::Awake() {
    NRtHeroManager::Awake();
    sm_ChallengeDeckInst = eng::Ref<NChallengeDeckManager>(this);
}

void NChallengeDeckManager::Start() {
    NRtHeroManager::Start();
    SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
}

void NChallengeDeckManager::SetCurrentStage(NSceneStage) {
    if (NSession* session = NSession::Existing()) {
        // The current stage is saved as the target first, because the next call overwrites it.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_ChallengeDeck);
        session->PushSceneStage(NSceneStage::SceneStage_ChallengeDeck);
    }
}

void NChallengeDeckManager::OnDestroy() {
    NRtHeroManager::OnDestroy();
    // A later manager may have taken the reference over, and that one must stay.
    if (sm_ChallengeDeckInst.Get() == this) {
        sm_ChallengeDeckInst.Reset();
    }
}
