/*
 * Lists the items that match a typed name: UpdateGui starts a task that checks the text and then
 * rebuilds the rows. The caller sets m_TradeSearchItemName before it calls UpdateGui.
 */
#include "client/items/trade/NPanelItemTradeSearchSelectDlg.h"

#include "client/data/NDataManager.h"
#include "client/items/trade/NItemTradeRules.h"
#include "client/items/trade/NItemTradeSearchItemObjectGui.h"

void NPanelItemTradeSearchSelectDlg::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NPanelItemTradeSearchSelectDlg>(this);
}

void NPanelItemTradeSearchSelectDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NAddScrollViewItem::OnDestroy();
}

void NPanelItemTradeSearchSelectDlg::UpdateGui() {
    StartTask(UpdateGuiCo());
}

eng::Task NPanelItemTradeSearchSelectDlg::UpdateGuiCo() {
    // Counted in code points, not bytes: one Korean syllable is three bytes in UTF-8 yet still too
    // short. Short text leaves the earlier results standing.
    if (NDataManager::sm_Instance && NItemTradeRules::CodePoints(m_TradeSearchItemName) > 1) {
        UpdateItemInven();
    }
    co_return;
}

void NPanelItemTradeSearchSelectDlg::UpdateItemInven() {
    UnActiveChild();
    for (const std::shared_ptr<const NItemData>& row :
         NItemTradeRules::SearchItemRows(m_TradeSearchItemName)) {
        if (auto* result = AddItemSelf<NItemTradeSearchItemObjectGui>()) {
            result->SetItemData(row);
        }
    }
    ResetPosition();
}
