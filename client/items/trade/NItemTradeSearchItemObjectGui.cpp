/*
 * Hands a result row's item to its slot and, on a click, passes that item's index to the trade
 * root, which sends the search request.
 */
#include "client/items/trade/NItemTradeSearchItemObjectGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/items/trade/NSceneItemTradeRootGui.h"

void NItemTradeSearchItemObjectGui::SetItemData(std::shared_ptr<const NItemData> itemData) {
    m_ItemData = std::move(itemData);
    if (NUpdateItemInfo* slot = m_UpdateItemInfo.Get()) {
        slot->SetItem_Data(m_ItemData);
    }
}

void NItemTradeSearchItemObjectGui::OnClick_ItemSearch() {
    NSceneItemTradeRootGui* root = NSceneItemTradeRootGui::sm_Instance.Get();
    // Without a root or an item the click does nothing.
    if (root && m_ItemData) {
        root->SendPacket_TradeSearchItemList(static_cast<std::uint32_t>(m_ItemData->m_ItemIndex));
    }
}
