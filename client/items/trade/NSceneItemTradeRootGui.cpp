/*
 * Runs the trade scene's two tabs and passes redraw and selection calls on to the market panel or
 * the own-listings panel. The tab number decides which panel is active, and a tab change stores
 * the number before it redraws. A panel reference that is not set is skipped. The item picked for
 * sale is held here as well as handed to the own-listings panel.
 */
#include "client/items/trade/NSceneItemTradeRootGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/items/trade/NItemTradeListGui.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/items/trade/NMyTradeInfoGui.h"
#include "client/items/trade/NPanelItemTradeSearchSelectDlg.h"
#include "engine/core/SceneObject.h"

void NSceneItemTradeRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemTradeRootGui>(this);
}

void NSceneItemTradeRootGui::Start() {
    NSceneRootGuiBase::Start();
    // Draws the tab in m_TabPage, so a SetTabPage made before Start picks the page shown first.
    UpdateSceneItemTradeRootGui();
}

void NSceneItemTradeRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneItemTradeRootGui::UpdateSceneItemTradeRootGui() {
    NItemTradeListGui* market = m_ItemTradeList.Get();
    NMyTradeInfoGui* mine = m_MyTradeInfo.Get();
    // Only 0 and 1 are pages; another number leaves both panels as they were.
    if (m_TabPage == kMarketPage) {
        if (market) {
            market->Owner().SetActive(true);
        }
        if (mine) {
            mine->Owner().SetActive(false);
        }
        UpdateItemProductListGuiBySession();
    } else if (m_TabPage == kMyItemPage) {
        if (market) {
            market->Owner().SetActive(false);
        }
        if (mine) {
            mine->Owner().SetActive(true);
        }
        UpdateMyTradeInfo();
    }
}

void NSceneItemTradeRootGui::OnChangeToggle_TradePage(int tradePage) {
    m_TabPage = tradePage;
    UpdateSceneItemTradeRootGui();
}

void NSceneItemTradeRootGui::OnClick_ChangePreStage() {
    if (NItemTradeManager* manager = NItemTradeManager::sm_Instance.Get()) {
        manager->ChangePreStage();
    }
}

void NSceneItemTradeRootGui::UpdateItemProductListGuiBySession() {
    if (NItemTradeListGui* market = m_ItemTradeList.Get()) {
        market->UpdateItemProductListGuiBySession();
    }
}

void NSceneItemTradeRootGui::UpdateMyTradeInfo() {
    if (NMyTradeInfoGui* mine = m_MyTradeInfo.Get()) {
        mine->UpdateMyTradeInfo();
    }
}

void NSceneItemTradeRootGui::SetSelectMyItemTradeInfo(NUpdateItemInfo* itemInfo) {
    if (!itemInfo || !itemInfo->Item_Inst()) {
        return;
    }
    // Stored before the panel is told, so SelectMyItem already gives the new item during that
    // call. The shared pointer keeps the item alive if the slot changes.
    m_SelectMyItem = itemInfo->Item_Inst();
    if (NMyTradeInfoGui* mine = m_MyTradeInfo.Get()) {
        mine->SetSelectMyItemTradeInfo(itemInfo);
    }
}

void NSceneItemTradeRootGui::ResetSelectMyItemTradeInfo() {
    m_SelectMyItem.reset();
    if (NMyTradeInfoGui* mine = m_MyTradeInfo.Get()) {
        mine->ResetSelectMyItemTradeInfo();
    }
}

void NSceneItemTradeRootGui::UpdateMyItemTradeInvenGuiBySession() {
    if (NMyTradeInfoGui* mine = m_MyTradeInfo.Get()) {
        mine->UpdateMyItemTradeInvenGuiBySession();
    }
}

void NSceneItemTradeRootGui::SendPacket_TradeSearchItemList(std::uint32_t itemIndex) {
    if (NItemTradeListGui* market = m_ItemTradeList.Get()) {
        market->SendPacket_TradeSearchItemList(itemIndex);
    }
    // The results dialog may already be gone; the search above does not depend on it.
    if (NPanelItemTradeSearchSelectDlg* results = NPanelItemTradeSearchSelectDlg::sm_Instance.Get()) {
        results->OnNotify_Close();
    }
}
