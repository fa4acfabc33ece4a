/*
 * Runs the make stage from entry to exit. Awake publishes the manager through sm_Instance, Start
 * records the stage when a session exists, and the two exits name a target stage in the session
 * before LoadToSceneStage goes there. The history of stages lives in the session, so going back
 * consumes an entry of it.
 */
#include "client/items/crafting/NItemMakeManager.h"

#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"

void NItemMakeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemMakeManager>(this);
}

void NItemMakeManager::Start() {
    NManagerBase::Start();
    if (NSession::sm_Session()) {
        SetCurrentStage(NSceneStage::SceneStage_ItemMake);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NItemMakeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // A manager destroyed after its successor's Awake must not clear the successor's entry, hence
    // the comparison.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemMakeManager::OnProcess_ItemListAll() {
    NManagerBase::OnProcess_ItemListAll();
    if (NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get()) {
        make->UpdateTab();
    }
}

void NItemMakeManager::ChangeToPreSceneStage() {
    // A second press during the fade would pop one more stage and skip a screen.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // Under the make stage: a battle's stage goes back to the adventure map rather than into a battle.
        if (session->LastSceneStage() == NSceneStage::SceneStage_Game) {
            // The popped battle stage is dropped, so it does not remain in the history.
            session->PopSceneStage();
            session->SetToSceneStage(NSceneStage::SceneStage_Aventure);
        } else {
            session->SetToSceneStage(session->PopSceneStage());
        }
    }
    LoadToSceneStage();
}

void NItemMakeManager::ChangeToItem() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Item);
    }
    LoadToSceneStage();
}

void NItemMakeManager::PalyCutscene() {
    if (eng::CutScene* cut = m_CombinedCutscene.Get()) {
        cut->Play();
    }
}
