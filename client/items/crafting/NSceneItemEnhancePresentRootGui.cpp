/*
 * Ends the item enhance presentation in one of two ways: EndDirection opens the held result dialog
 * when the session's last stage was the make stage, and otherwise leaves at once through the
 * stage's manager.
 */
#include "client/items/crafting/NSceneItemEnhancePresentRootGui.h"

#include "client/items/crafting/NItemCombineResultDlg.h"
#include "client/items/crafting/NItemEnhancePresentManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NSceneItemEnhancePresentRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemEnhancePresentRootGui>(this);
}

void NSceneItemEnhancePresentRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneItemEnhancePresentRootGui::EndDirection() {
    const NSession* session = NSession::sm_Session();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NItemCombineResultDlg* dialog = m_CombineResultDlg.Get();
    // A missing session, manager or dialog falls through to leaving, so the stage does not wait
    // for a dialog that cannot open.
    if (session && session->LastSceneStage() == NSceneStage::SceneStage_ItemMake && manager && dialog) {
        // The dialog's close goes back through this stage's manager.
        dialog->Owner().SetActive(true);
        manager->m_DialogList.emplace_back(dialog);
        return;
    }
    ChangePreStage();
}

void NSceneItemEnhancePresentRootGui::ChangePreStage() {
    if (NItemEnhancePresentManager* manager = NItemEnhancePresentManager::sm_Instance.Get()) {
        manager->ChangePreStage();
    }
}
