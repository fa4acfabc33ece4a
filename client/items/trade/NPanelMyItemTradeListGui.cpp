/*
 * Redraws the player's own listings from the NItemTradeInven store: the old rows are put away, one
 * row is added per listing, then the scroll position and the counter follow.
 */
#include "client/items/trade/NPanelMyItemTradeListGui.h"

#include "client/items/trade/NItemTradeRules.h"
#include "client/items/trade/NMyItemTradeObjectGui.h"
#include "client/model/items/NItemTradeInven.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPanelMyItemTradeListGui::UpdateMyItemTradeInvenGuiBySession() {
    UnActiveChild();
    // Without a session the list stays empty, and the counter keeps its last text.
    if (!NSession::sm_Session()) {
        return;
    }
    for (const NItemTradeInven::ProductPtr& listing : NItemTradeInven::Instance().MyItemTradeMap()) {
        if (auto* row = AddItemSelf<NMyItemTradeObjectGui>()) {
            row->SetTradeProductInfo(listing);
        }
    }
    ResetPosition();
    UpdateItemTradeCounter();
}

void NPanelMyItemTradeListGui::UpdateItemTradeCounter() {
    if (eng::GuiLabel* counter = m_label_MyTradeRegisterCount.Get()) {
        counter->SetText(std::to_string(NItemTradeInven::Instance().GetMyTradeCount()) + "/" +
                         std::to_string(NItemTradeRules::kMaxMyListings));
    }
}
