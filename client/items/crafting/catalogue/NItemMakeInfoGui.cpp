/*
 * Passes the row held by the panel's slot, or null without a slot, to the scene root's static
 * switch.
 */
#include "client/items/crafting/catalogue/NItemMakeInfoGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/items/crafting/catalogue/NSceneItemMakeRootGui.h"

void NItemMakeInfoGui::OnClick_ChangeItemCombineStage() {
    const NUpdateItemInfo* slot = m_UpdateItemInfo.Get();
    NSceneItemMakeRootGui::ChangeToItemCombine(slot ? slot->Item_Data() : nullptr);
}
