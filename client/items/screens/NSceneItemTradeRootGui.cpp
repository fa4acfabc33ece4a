/*
 * Registers the live trade screen in sm_Instance between Awake and OnDestroy, and shares ownership
 * of the picked item, which stays when a null or empty slot is passed.
 */
#include "client/items/screens/NSceneItemTradeRootGui.h"

#include "client/items/NUpdateItemInfo.h"

void NSceneItemTradeRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemTradeRootGui>(this);
}

void NSceneItemTradeRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneItemTradeRootGui::SetSelectMyItemTradeInfo(NUpdateItemInfo* itemInfo) {
    if (itemInfo && itemInfo->Item_Inst()) {
        m_SelectMyItem = itemInfo->Item_Inst();
    }
}
