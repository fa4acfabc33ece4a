#pragma once

#include "client/gui/NPanelGuiBase.h"

#include <cstdint>

namespace eng {
class GuiLabel;
}

// The proceeds of a sold listing: the gold before, the price, the tax, the gold received and the gold after.
class NPanelItemTradeProfitRewardDlg : public NPanelGuiBase {
    ENG_CLASS(NPanelItemTradeProfitRewardDlg, NPanelGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/itemtrade/NPanelItemTradeProfitRewardDlg.prefab";

    eng::Ref<eng::GuiLabel> txtoldGold;
    eng::Ref<eng::GuiLabel> txtTradeGold;
    eng::Ref<eng::GuiLabel> txtTaxGold;
    eng::Ref<eng::GuiLabel> txtObtainGold;
    eng::Ref<eng::GuiLabel> txtNewUserGold;

    void UpdateItemTradeProfitReward(std::int64_t oldGold, std::int64_t newGold, std::uint32_t tradeGold,
                                     std::uint32_t taxGold, std::uint32_t getGold);
};

ENG_OPERATIONS(NPanelItemTradeProfitRewardDlg)
