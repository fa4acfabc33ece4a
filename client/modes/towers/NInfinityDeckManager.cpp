/*
 * Fits the hero screen's base manager to the tower deck scene: it publishes the live instance,
 * selects the first troop and takes the troop type from the tower chosen in NInfiniteInven.
 */
#include "client/modes/towers/NInfinityDeckManager.h"

#include "client/model/modes/NInfiniteInven.h"
#include "client/net/session/NSession.h"

void NInfinityDeckManager::Awake() {
    NRtHeroManager::Awake();
    sm_InfinityDeckInst = eng::Ref<NInfinityDeckManager>(this);
}

void NInfinityDeckManager::Start() {
    NRtHeroManager::Start();
    SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
}

void NInfinityDeckManager::SetCurrentStage(NSceneStage) {
    if (NSession* session = NSession::Existing()) {
        // The current stage becomes the one to go to, so it must be read before the next line
        // replaces it.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_InfinityDeck);
        session->PushSceneStage(NSceneStage::SceneStage_InfinityDeck);
    }
}

void NInfinityDeckManager::OnDestroy() {
    NRtHeroManager::OnDestroy();
    if (sm_InfinityDeckInst.Get() == this) {
        sm_InfinityDeckInst.Reset();
    }
}

TroopType NInfinityDeckManager::GetTroopType() const {
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    return !towers || towers->IsAngelTower ? TroopType::Troop_Tower : TroopType::Troop_Dragon;
}
