#pragma once

#include "client/wire/NetTradeProductInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <memory>

class NUpdateItemInfo;
namespace eng {
class GuiButton;
class GuiLabel;
}  // namespace eng

// One own listing: its item, price, state and countdown, and the one action its state allows (cancel on
// sale, collect once sold, take back once expired).
class NMyItemTradeObjectGui : public eng::Component {
    ENG_CLASS(NMyItemTradeObjectGui, eng::Component)
public:
    static constexpr const char* kCountdownTask = "UpdateRemainTimeCo";

    std::shared_ptr<NetTradeProductInfo> m_TradeProductInfo;
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;
    eng::Ref<eng::GuiLabel> m_Label_TradePrice;
    eng::Ref<eng::GuiLabel> m_Label_TradeState;
    eng::Ref<eng::GuiLabel> m_Label_RemainTime;
    eng::Ref<eng::GuiButton> m_BtnTradeCancel;
    eng::Ref<eng::GuiButton> m_BtnTradeProfit;
    eng::Ref<eng::GuiButton> m_BtnTradeExpire;

    void SetTradeProductInfo(std::shared_ptr<NetTradeProductInfo> info);
    eng::Task UpdateRemainTimeCo(float waitTime);
    // The listing's time is up. It stays listed until the next fetch of the own listings: the row turns to
    // its expired state (a sold listing stays to be collected).
    void OnEndTimer();
    void OnClick_TradeProductCancle();
    void OnClick_TradeProductProfit();
    void OnClick_TradeProductGetExpireProduct();

private:
    void ShowButtons(bool cancel, bool profit, bool expire);
};

ENG_OPERATIONS(NMyItemTradeObjectGui, ENG_OP(OnClick_TradeProductCancle), ENG_OP(OnClick_TradeProductProfit),
               ENG_OP(OnClick_TradeProductGetExpireProduct))
