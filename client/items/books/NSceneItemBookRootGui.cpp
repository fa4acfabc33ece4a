#include "client/items/books/NSceneItemBookRootGui.h"

#include "client/items/NUpdateItemInfo.h"

void NSceneItemBookRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemBookRootGui>(this);
}

void NSceneItemBookRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneItemBookRootGui::UpdateItemSelect(NUpdateItemInfo* itemInfo) {
    if (itemInfo && itemInfo->Item_Data()) {
        m_SelectedItem = itemInfo->Item_Data();
    }
}
