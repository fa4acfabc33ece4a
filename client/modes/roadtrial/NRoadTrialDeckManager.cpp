/*
 * Runs the hero screen's scene with the road-trial troop: RegisterScene gives NRtHeroManager's
 * scene builder a factory that adds this class, and Start asks for troop 1's deck once the base
 * has started. Awake, Start and OnDestroy run the base version first.
 */
#include "client/modes/roadtrial/NRoadTrialDeckManager.h"

#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

void NRoadTrialDeckManager::Awake() {
    NRtHeroManager::Awake();
    sm_RoadTrialDeckInst = eng::Ref<NRoadTrialDeckManager>(this);
}

void NRoadTrialDeckManager::Start() {
    NRtHeroManager::Start();
    SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
}

void NRoadTrialDeckManager::SetCurrentStage(NSceneStage) {
    if (NSession* session = NSession::Existing()) {
        // The stage being left is stored first; after SetCurrentStage, CurrentStage would name the
        // deck itself.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_RoadTrialDeck);
        session->PushSceneStage(NSceneStage::SceneStage_RoadTrialDeck);
    }
}

void NRoadTrialDeckManager::OnDestroy() {
    NRtHeroManager::OnDestroy();
    if (sm_RoadTrialDeckInst.Get() == this) {
        sm_RoadTrialDeckInst.Reset();
    }
}

void NRoadTrialDeckManager::RegisterScene() {
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NRtHeroManager::BuildScene(
            [](eng::SceneObject& object) { return object.AddComponent<NRoadTrialDeckManager>(); });
    });
}
