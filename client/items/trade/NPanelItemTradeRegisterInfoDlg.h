/*
 * Declares the last step before an item goes on sale: one call fills the dialog and its fields,
 * and the button operation sends what the fields hold.
 */
#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NTradeDayType.h"

class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// The registration confirmation: the item, its price, the fee and the duration; confirming sends the listing.
class NPanelItemTradeRegisterInfoDlg : public NGuiBase {
    ENG_CLASS(NPanelItemTradeRegisterInfoDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/itemtrade/NPanelItemTradeRegisterInfoDlg.prefab";
    static inline eng::Ref<NPanelItemTradeRegisterInfoDlg> sm_Instance;

    // The dialog's own slot, not the one the caller passes in; confirming takes the item from
    // here.
    eng::Ref<NUpdateItemInfo> m_SelectTradeItemInfo;
    // Zero until the first update, which the confirm step refuses as below 1.
    int m_TradePrice = 0;
    NTradeDayType m_TradeDayType = NTradeDayType::Day_1;
    eng::Ref<eng::GuiLabel> m_Label_TradePrice;
    // Shows the fee.
    eng::Ref<eng::GuiLabel> m_Label_TradeTex;
    eng::Ref<eng::GuiLabel> m_Label_TradeDuration;

    void Awake() override;
    void OnDestroy() override;

    void UpdatePanelTradeRegisterInfoDlg(NUpdateItemInfo* selectTradeItemInfo, int tradePrice,
                                         NTradeDayType tradeDayType);
    void OnClick_TradeRegister();
};

ENG_OPERATIONS(NPanelItemTradeRegisterInfoDlg, ENG_OP(OnClick_TradeRegister))
