// The trade market's replies redraw the trade scene's screens that are open.
#include "client/content/NContentHooks.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/items/trade/NSceneItemTradeRootGui.h"
#include "client/net/packets/items/NItemTradeReplyHooks.h"

// The two list hooks carry no data: the screens redraw from the session, which must already hold
// the new lists when a hook fires. A reply that finds no trade scene is dropped.
void NContentHooks::InstallTradeNet() {
    using H = NItemTradeReplyHooks;
    H::OnTradeProductListChanged.Add([] {
        if (NSceneItemTradeRootGui* root = NSceneItemTradeRootGui::sm_Instance.Get()) {
            root->UpdateItemProductListGuiBySession();
        }
    });
    H::OnMyTradeListChanged.Add([] {
        if (NSceneItemTradeRootGui* root = NSceneItemTradeRootGui::sm_Instance.Get()) {
            root->UpdateMyItemTradeInvenGuiBySession();
        }
    });
    H::OnTradeRegistered.Add([] {
        if (NSceneItemTradeRootGui* root = NSceneItemTradeRootGui::sm_Instance.Get()) {
            // Once the registration is answered, the selection made for it is reset.
            root->ResetSelectMyItemTradeInfo();
        }
    });
    H::OnTradeProfitReceived.Add([](std::int64_t oldGold, std::int64_t newGold, std::uint32_t tradeGold,
                                    std::uint32_t tax, std::uint32_t getGold) {
        // The profit dialog is opened through the manager, so it does not depend on the scene root
        // the other handlers need.
        if (NItemTradeManager* manager = NItemTradeManager::sm_Instance.Get()) {
            manager->OpenItemTradeProfitDlg(oldGold, newGold, tradeGold, tax, getGold);
        }
    });
}
