/*
 * Runs the hero screen's base manager as the guild deck scene, holds a static reference to the
 * live manager, and records the scene in the session's stage history.
 */
#include "client/guild/war/NGuildDeckManager.h"

#include "client/net/session/NSession.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

void NGuildDeckManager::Awake() {
    NRtHeroManager::Awake();
    sm_GuildDeckManagerInst = eng::Ref<NGuildDeckManager>(this);
}

void NGuildDeckManager::Start() {
    NRtHeroManager::Start();
    SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
}

void NGuildDeckManager::SetCurrentStage(NSceneStage) {
    if (NSession* session = NSession::Existing()) {
        // The stage shown so far must be read before the next line overwrites it, or the target
        // would become the guild deck itself.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_GuildDeck);
        session->PushSceneStage(NSceneStage::SceneStage_GuildDeck);
    }
}

void NGuildDeckManager::OnDestroy() {
    NRtHeroManager::OnDestroy();
    // Clears just its own reference, so a manager registered later stays reachable.
    if (sm_GuildDeckManagerInst.Get() == this) {
        sm_GuildDeckManagerInst.Reset();
    }
}

void NGuildDeckManager::RegisterScene() {
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NRtHeroManager::BuildScene(
            [](eng::SceneObject& object) { return object.AddComponent<NGuildDeckManager>(); });
    });
}
