/*
 * Ties the item scene to the session's record of stages and offers the moves out of it. Start
 * records the scene as the current stage and pushes it on the stage stack. Each move then goes
 * through LoadStage, which names the target in the session before asking the base manager to load
 * it.
 */
#include "client/items/screens/NItemManager.h"

#include "client/base/NSceneStage.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

namespace {

void LoadStage(NManagerBase& manager, NSceneStage stage) {
    if (NSession* session = NSession::sm_Session()) {
        // Must come before the load, which takes no stage argument of its own.
        session->SetToSceneStage(stage);
    }
    manager.LoadToSceneStage();
}

}  // namespace

void NItemManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemManager>(this);
}

void NItemManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_Item);
        session->PushSceneStage(NSceneStage::SceneStage_Item);
    }
}

void NItemManager::OnDestroy() {
    NItemInven::Instance().ClearNewItem();
    // A newly entered scene's manager may already hold the reference, so only its holder clears
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NItemManager::ChangeToItemCombine() {
    LoadStage(*this, NSceneStage::SceneStage_ItemCombine);
}

void NItemManager::ChangeToItemEnhance() {
    LoadStage(*this, NSceneStage::SceneStage_ItemEnhance);
}

void NItemManager::ChangeToRune() {
    LoadStage(*this, NSceneStage::SceneStage_Rune);
}

void NItemManager::ChangeToDevilCrystal() {
    LoadStage(*this, NSceneStage::SceneStage_DevilCrystal);
}

void NItemManager::ChangeToDevilCrystalEnhance() {
    LoadStage(*this, NSceneStage::SceneStage_DevilCrystalEnhance);
}

void NItemManager::ChangeToDetail() {
    LoadStage(*this, NSceneStage::SceneStage_Hero);
}

void NItemManager::ChangeToLobby() {
    NSession* session = NSession::sm_Session();
    // The only move whose target is not fixed: it is taken off the session's stack, so calling it
    // changes where a later return leads.
    LoadStage(*this, session ? session->PopSceneStage() : NSceneStage::SceneStage_Lobby);
}
