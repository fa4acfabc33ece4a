#pragma once

#include "client/gui/NAddScrollViewItem.h"

namespace eng {
class GuiLabel;
}

// The player's own listings, one row each in the store's order, with the "n/10" counter.
class NPanelMyItemTradeListGui : public NAddScrollViewItem {
    ENG_CLASS(NPanelMyItemTradeListGui, NAddScrollViewItem)
public:
    static constexpr const char* kPath = "bundle/gui/itemtrade/NPanelMyItemTradeListGui.prefab";

    eng::Ref<eng::GuiLabel> m_label_MyTradeRegisterCount;

    void UpdateMyItemTradeInvenGuiBySession();
    void UpdateItemTradeCounter();
};

ENG_OPERATIONS(NPanelMyItemTradeListGui, ENG_OP(UpdateMyItemTradeInvenGuiBySession))
