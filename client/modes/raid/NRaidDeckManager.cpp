/*
 * Runs the raid deck scene on top of the hero manager: it publishes the live instance, loads the
 * selected troop into the inherited deck list and records the raid deck stage on the session. The
 * lifecycle overrides call their base version first.
 */
#include "client/modes/raid/NRaidDeckManager.h"

#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

void NRaidDeckManager::Awake() {
    NRtHeroManager::Awake();
    sm_RaidDeckInst = eng::Ref<NRaidDeckManager>(this);
}

void NRaidDeckManager::Start() {
    NRtHeroManager::Start();
    SetSpawnDeckList(static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()), 0);
}

void NRaidDeckManager::SetCurrentStage(NSceneStage) {
    if (NSession* session = NSession::Existing()) {
        // The target is read from the current stage before the next call overwrites it; in the
        // other order both would name the raid deck.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_RaidDeck);
        session->PushSceneStage(NSceneStage::SceneStage_RaidDeck);
    }
}

void NRaidDeckManager::OnDestroy() {
    NRtHeroManager::OnDestroy();
    // Resets the reference only while it names this manager, so an instance that has since
    // replaced it stays published.
    if (sm_RaidDeckInst.Get() == this) {
        sm_RaidDeckInst.Reset();
    }
}

void NRaidDeckManager::RegisterScene() {
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NRtHeroManager::BuildScene(
            [](eng::SceneObject& object) { return object.AddComponent<NRaidDeckManager>(); });
    });
}
