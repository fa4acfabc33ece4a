/*
 * Connects the catalogue with the make-info panel and the way to the combine screen. A chosen slot
 * passes through SetCombineItemInfo, which keeps its row and has UpdateCombineItem swap the panel;
 * the button handler here and the panel's own both end in ChangeToItemCombine. Enabling the screen
 * refreshes the catalogue and reopens the panel for the kept row.
 */
#include "client/items/crafting/catalogue/NSceneItemMakeRootGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/NItemMakeManager.h"
#include "client/items/crafting/catalogue/NItemDataViewGui.h"
#include "client/items/crafting/catalogue/NItemMakeInfoGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiTweenAlpha.h"

void NSceneItemMakeRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemMakeRootGui>(this);
}

void NSceneItemMakeRootGui::OnEnable() {
    UpdateGui();
}

void NSceneItemMakeRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneItemMakeRootGui::UpdateGui() {
    NItemDataViewGui* view = m_ItemDataView.Get();
    if (!view) {
        return;
    }
    // This sets only the starting type; the view replaces it when its popup has moved to another
    // listed category.
    if (const auto category = NItemDataViewGui::CategoryOf(m_SelectIndex)) {
        view->m_ViewType = *category;
    }
    view->UpdateGui();
    UpdateCombineItem(m_SelectedItemData);
}

void NSceneItemMakeRootGui::UpdateCombineItem(std::shared_ptr<const NItemData> itemData) {
    if (NItemMakeInfoGui* open = m_CurItemMakeInfoGui.Get()) {
        open->OnClick_Close();
    }
    // Dropped at once, so that no reference to the closed panel remains when there is no item or
    // no new panel can be made.
    m_CurItemMakeInfoGui.Reset();
    if (!itemData) {
        return;
    }
    // What shows while nothing is chosen fades once a screen.
    if (eng::GuiTweenAlpha* fade = m_TwAlpha_UnSelectedItemMakeInfo.Get();
        fade && m_ShowUnSelectedItemMakeInfo) {
        // Cleared before the fade starts and not set again here, so later choices skip the fade.
        m_ShowUnSelectedItemMakeInfo = false;
        fade->SetFrom(1.0f);
        fade->SetTo(0.0f);
        fade->ResetToBeginning();
        fade->SetEnabled(true);
    }
    eng::SceneObject* frame = m_ItemMakeInfoGuiFrame.Get();
    if (!frame || !m_ItemMakeInfoGuiPrefab) {
        return;
    }
    eng::SceneObject* panel = m_ItemMakeInfoGuiPrefab->Instantiate(frame);
    auto* info = panel->GetComponent<NItemMakeInfoGui>();
    m_CurItemMakeInfoGui = eng::Ref<NItemMakeInfoGui>(info);
    if (NUpdateItemInfo* slot = info ? info->m_UpdateItemInfo.Get() : nullptr) {
        slot->SetItem_Data(std::move(itemData));
    }
}

void NSceneItemMakeRootGui::SetCombineItemInfo(NUpdateItemInfo* updateItemInfo) {
    // A null slot clears the choice, which closes the panel too.
    m_SelectedItemData = updateItemInfo ? updateItemInfo->Item_Data() : nullptr;
    UpdateCombineItem(m_SelectedItemData);
}

void NSceneItemMakeRootGui::ChangeToItemCombine(const std::shared_ptr<const NItemData>& itemData) {
    if (NSession* session = NSession::Existing()) {
        if (itemData) {
            // The item index goes into the session before the stage is switched and loaded;
            // without an item just the stage is set.
            session->SetTryItemDetailGuid("", itemData->m_ItemIndex);
        }
        session->SetToSceneStage(NSceneStage::SceneStage_ItemCombine);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

void NSceneItemMakeRootGui::OnClick_ChangeItemCombineStage() {
    ChangeToItemCombine(m_SelectedItemData);
}

void NSceneItemMakeRootGui::OnClick_PrepStage() {
    if (NItemMakeManager* manager = NItemMakeManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}
