#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "engine/core/Task.h"

#include <string>

// The search results: every item row whose displayed name holds the typed text, in table order.
class NPanelItemTradeSearchSelectDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelItemTradeSearchSelectDlg, NAddScrollViewItem)
public:
    static constexpr const char* kPath = "bundle/gui/itemtrade/NPanelItemTradeSearchSelectDlg.prefab";
    static inline eng::Ref<NPanelItemTradeSearchSelectDlg> sm_Instance;

    std::string m_TradeSearchItemName;

    void Awake() override;
    void OnDestroy() override;

    void UpdateGui();
    eng::Task UpdateGuiCo();
    void UpdateItemInven();
};

ENG_OPERATIONS(NPanelItemTradeSearchSelectDlg, ENG_OP(UpdateGui))
