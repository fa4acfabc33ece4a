/*
 * Works out which crystal the enhance scene is about and has the root screen show it. Start
 * records the stage with the session and launches UpdatePlayer, which leaves its findings in
 * m_ItemInstance and m_CardInstance before it calls the root's UpdateGui. ChangeToPrep leaves
 * through the session's stage stack.
 */
#include "client/items/crafting/NDevilCrystalEnhanceManager.h"

#include "client/base/NSceneStage.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NItemType.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

void NDevilCrystalEnhanceManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NDevilCrystalEnhanceManager>(this);
}

void NDevilCrystalEnhanceManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        session->SetCurrentStage(NSceneStage::SceneStage_DevilCrystalEnhance);
        session->PushSceneStage(NSceneStage::SceneStage_DevilCrystalEnhance);
    }
    StartTask(UpdatePlayer());
}

void NDevilCrystalEnhanceManager::OnDestroy() {
    // Cleared only if it still points here, so a newer manager that has already registered itself
    // is kept.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

eng::Task NDevilCrystalEnhanceManager::UpdatePlayer() {
    // Waiting for the end of the frame gives the root screen time to register its sm_Instance,
    // which is looked up below.
    co_await eng::EndOfFrame();
    const NSession* session = NSession::Existing();
    m_ItemInstance = session ? NItemInven::Instance().FindItemInst(session->m_SelectItemGuid) : nullptr;
    // The hero is looked up only when the selection gives no owned item, so m_CardInstance is left
    // untouched for a crystal picked from the inventory.
    if (!m_ItemInstance) {
        m_CardInstance = NCardTroopInven::FindSelectCardInst();
        if (m_CardInstance) {
            m_ItemInstance = m_CardInstance->GetEquipItem(NItemType::DevilCrystal);
            if (NPlayer* player = m_Player.Get()) {
                NDevilCrystalManager::StandPlayer(*player, m_CardInstance);
            }
        }
    }
    if (NSceneDevilCrystalEnhanceRootGui* root = NSceneDevilCrystalEnhanceRootGui::sm_Instance.Get()) {
        // Comes last because the fields above must be settled first; it runs even when no crystal
        // was found.
        root->UpdateGui();
    }
}

void NDevilCrystalEnhanceManager::ChangeToPrep() {
    // Checked before the pop, so a second press during a fade does not take another stage off the
    // stack.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}
