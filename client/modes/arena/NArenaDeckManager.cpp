/*
 * Publishes the live arena deck manager through sm_ArenaDeckInst, starts the inherited hero scene
 * on TroopsNo_1 and records the arena deck stage in the session.
 */
#include "client/modes/arena/NArenaDeckManager.h"

#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

void NArenaDeckManager::Awake() {
    NRtHeroManager::Awake();
    sm_ArenaDeckInst = eng::Ref<NArenaDeckManager>(this);
}

void NArenaDeckManager::Start() {
    NRtHeroManager::Start();
    SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
}

// The argument is ignored: this scene records ArenaDeck whatever stage the caller passes.
void NArenaDeckManager::SetCurrentStage(NSceneStage) {
    if (NSession* session = NSession::Existing()) {
        // Copied before the next line overwrites the current stage; the other order would leave
        // ArenaDeck in both.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_ArenaDeck);
        session->PushSceneStage(NSceneStage::SceneStage_ArenaDeck);
    }
}

void NArenaDeckManager::OnDestroy() {
    NRtHeroManager::OnDestroy();
    // A newer manager may already hold the reference, so it is cleared only by its holder.
    if (sm_ArenaDeckInst.Get() == this) {
        sm_ArenaDeckInst.Reset();
    }
}

void NArenaDeckManager::RegisterScene() {
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NRtHeroManager::BuildScene(
            [](eng::SceneObject& object) { return object.AddComponent<NArenaDeckManager>(); });
    });
}
