/*
 * Gives the stand-alone result scene its ways out: both store a target stage in the session and
 * then call LoadToSceneStage. RegisterScene sets up the interface root, the manager and the
 * screen, whose buttons reach the manager through sm_Instance.
 */
#include "client/battle/screen/results/NSceneGameResultManager.h"

#include "client/base/NClientPaths.h"
#include "client/battle/screen/results/NSceneGameResultRootGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

void NSceneGameResultManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NSceneGameResultManager>(this);
}

void NSceneGameResultManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // A manager destroyed after another has taken over sm_Instance must not clear the newer one's
    // reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneGameResultManager::ChangeToLobby() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
    }
    LoadToSceneStage();
}

void NSceneGameResultManager::ChangePreStage() {
    // Popping uses up an entry of the stage stack, so a second press during the fade must not get
    // that far.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NSceneGameResultManager::RegisterScene() {
    NSceneGameResultRootGui::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager =
            eng::SceneObject::Create("NSceneGameResultManager")->AddComponent<NSceneGameResultManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        if (auto root = NObjectTemplate::Find(NSceneGameResultRootGui::kPath)) {
            root->Instantiate();
        }
    });
}
