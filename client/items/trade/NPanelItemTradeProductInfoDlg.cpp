/*
 * Shows one listing with its price and sends the purchase for it. UpdatePanelTradeProductInfoDlg
 * stores the listing, and the buy click later takes ProductSeq from it. Awake registers the dialog
 * as sm_Instance.
 */
#include "client/items/trade/NPanelItemTradeProductInfoDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/trade/NItemTradeRules.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"

void NPanelItemTradeProductInfoDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelItemTradeProductInfoDlg>(this);
}

void NPanelItemTradeProductInfoDlg::OnDestroy() {
    // Cleared only by the dialog it points to, so destroying an older one leaves a newer
    // registration in place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NPanelItemTradeProductInfoDlg::UpdatePanelTradeProductInfoDlg(
    std::shared_ptr<NetTradeProductInfo> info) {
    m_TradeProductInfo = std::move(info);
    if (!m_TradeProductInfo) {
        return;
    }
    if (NUpdateItemInfo* slot = mNUpdateItemInfo.Get()) {
        slot->SetItem_Inst(NItemTradeRules::DisplayItem(*m_TradeProductInfo, true));
    }
    if (eng::GuiLabel* price = m_Label_ItemPrice.Get()) {
        price->SetText(NUtil::GetMoneyString(std::to_string(m_TradeProductInfo->ProductPrice)));
    }
}

void NPanelItemTradeProductInfoDlg::OnClick_BuyTradeProduct() {
    if (!m_TradeProductInfo) {
        // With no listing the dialog stays open here and hands OnNotify_Close to the message box.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_ItemTrade_0007"), this, "OnNotify_Close");
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_TradeProductBuy(m_TradeProductInfo->ProductSeq));
    }
    // Closes right after starting the request, without waiting for its result, and also when there
    // is no session.
    OnNotify_Close();
}
