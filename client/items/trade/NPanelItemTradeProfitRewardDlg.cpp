/*
 * Fills the proceeds dialog from the amounts its caller passes in: each goes through one helper
 * that formats it as money text and skips a label that is not set.
 */
#include "client/items/trade/NPanelItemTradeProfitRewardDlg.h"

#include "client/base/NUtil.h"
#include "engine/gui/GuiLabel.h"

#include <string>

namespace {

void ShowGold(const eng::Ref<eng::GuiLabel>& label, std::int64_t gold) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(NUtil::GetMoneyString(std::to_string(gold)));
    }
}

}  // namespace

void NPanelItemTradeProfitRewardDlg::UpdateItemTradeProfitReward(std::int64_t oldGold, std::int64_t newGold,
                                                                 std::uint32_t tradeGold,
                                                                 std::uint32_t taxGold,
                                                                 std::uint32_t getGold) {
    // The gold after is the gold before plus what was received, as the wallet took it.
    (void)newGold;
    ShowGold(txtoldGold, oldGold);
    ShowGold(txtTradeGold, tradeGold);
    ShowGold(txtTaxGold, taxGold);
    ShowGold(txtObtainGold, getGold);
    // oldGold is 64-bit, so the sum is too and does not wrap at 32 bits: 5000 before and 950
    // received show 5950.
    ShowGold(txtNewUserGold, oldGold + getGold);
}
