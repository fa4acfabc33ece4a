/*
 * Keeps a pending listing on the confirmation dialog and sends it when the player confirms.
 * UpdatePanelTradeRegisterInfoDlg stores the item in the dialog's own slot beside the price and
 * duration, and OnClick_TradeRegister reads those stored values back, so the update has to come
 * first. The price is checked only at the confirm step.
 */
#include "client/items/trade/NPanelItemTradeRegisterInfoDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/trade/NItemTradeRules.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPanelItemTradeRegisterInfoDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelItemTradeRegisterInfoDlg>(this);
}

void NPanelItemTradeRegisterInfoDlg::OnDestroy() {
    // Another dialog may have taken sm_Instance in its Awake since; its reference must stay.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NPanelItemTradeRegisterInfoDlg::UpdatePanelTradeRegisterInfoDlg(NUpdateItemInfo* selectTradeItemInfo,
                                                                     int tradePrice,
                                                                     NTradeDayType tradeDayType) {
    NUpdateItemInfo* slot = m_SelectTradeItemInfo.Get();
    std::shared_ptr<NItemInstance> item = selectTradeItemInfo ? selectTradeItemInfo->Item_Inst() : nullptr;
    if (slot) {
        slot->SetItem_Inst(item);
    }
    m_TradePrice = tradePrice;
    m_TradeDayType = tradeDayType;
    if (eng::GuiLabel* price = m_Label_TradePrice.Get()) {
        price->SetText(NUtil::GetMoneyString(std::to_string(tradePrice)));
    }
    if (eng::GuiLabel* fee = m_Label_TradeTex.Get()) {
        // Without an item or its data row the fee is that of grade 0.
        const int grade = item && item->ItemData() ? item->ItemData()->m_ItemGrade : 0;
        fee->SetText(NUtil::GetMoneyString(std::to_string(NItemTradeRules::RegisterFee(grade))) + "Gold");
    }
    if (eng::GuiLabel* duration = m_Label_TradeDuration.Get()) {
        // A value other than seven or three days reads as one day.
        duration->SetText(NUtil::Localize(tradeDayType == NTradeDayType::Day_7   ? "Label_ItemTrade_7Days"
                                          : tradeDayType == NTradeDayType::Day_3 ? "Label_ItemTrade_3Days"
                                                                                 : "Label_ItemTrade_1Day"));
    }
}

void NPanelItemTradeRegisterInfoDlg::OnClick_TradeRegister() {
    NUpdateItemInfo* slot = m_SelectTradeItemInfo.Get();
    const std::shared_ptr<NItemInstance> item = slot ? slot->Item_Inst() : nullptr;
    // The test for less than 1 comes first, so a negative price never reaches the unsigned cast,
    // where -1 would become 4294967295.
    if (!item || m_TradePrice < 1 ||
        static_cast<std::uint32_t>(m_TradePrice) > NConstantsCS::Trade::PRODUCT_PRICE_MAX) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_ItemTrade_0007"), this, "OnNotify_Close");
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // Started on the session rather than on this dialog, which closes right below without
        // waiting for the reply.
        session->StartTask(
            session->Process_TradeProductRegister(item->ItemGuid(), m_TradePrice, m_TradeDayType));
    }
    OnNotify_Close();
}
