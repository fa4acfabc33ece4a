/*
 * A tap on a recipe entry shows its item in the tree's slot, then hands its recipe to the tree;
 * without a live tree or a recipe nothing happens.
 */
#include "client/items/crafting/tree/NItemCombineInfo.h"

#include "client/data/NItemCombineData.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"

void NItemCombineInfo::OnClick_OpenItemCombineTable() {
    NItemCombineFrame* frame = NItemCombineFrame::sm_Instance.Get();
    if (!frame || !m_ItemCombineData) {
        return;
    }
    if (NUpdateItemInfo* slot = frame->m_SelectedItemInfo.Get()) {
        slot->SetItem_Data(m_ItemCombineData->m_ItemData);
    }
    frame->UpdateItemCombineTableReset(m_ItemCombineData, false);
}
