#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetTradeProductInfo.h"

#include <memory>

class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// The purchase dialog: the listing's item and price, and the buy button that sends the purchase.
class NPanelItemTradeProductInfoDlg : public NGuiBase {
    ENG_CLASS(NPanelItemTradeProductInfoDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/itemtrade/NPanelItemTradeProductInfoDlg.prefab";
    static inline eng::Ref<NPanelItemTradeProductInfoDlg> sm_Instance;

    std::shared_ptr<NetTradeProductInfo> m_TradeProductInfo;
    eng::Ref<NUpdateItemInfo> mNUpdateItemInfo;
    eng::Ref<eng::GuiLabel> m_Label_ItemPrice;

    void Awake() override;
    void OnDestroy() override;

    void UpdatePanelTradeProductInfoDlg(std::shared_ptr<NetTradeProductInfo> info);
    // The gold was checked by the row's button; it is not checked again.
    void OnClick_BuyTradeProduct();
};

ENG_OPERATIONS(NPanelItemTradeProductInfoDlg, ENG_OP(OnClick_BuyTradeProduct))
