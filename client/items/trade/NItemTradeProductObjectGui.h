#pragma once

#include "client/wire/NetTradeProductInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <memory>

class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// One market listing: its item, count, price and trade count, a live countdown and the buy button.
class NItemTradeProductObjectGui : public eng::Component {
    ENG_CLASS(NItemTradeProductObjectGui, eng::Component)
public:
    static constexpr const char* kCountdownTask = "UpdateRemainTimeCo";

    std::shared_ptr<NetTradeProductInfo> m_TradeProductInfo;
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;
    eng::Ref<eng::GuiLabel> m_Label_TradePrice;
    eng::Ref<eng::GuiLabel> m_Label_ItemCount;
    eng::Ref<eng::GuiLabel> m_Label_TradeCount;
    eng::Ref<eng::GuiLabel> m_Label_RemainTime;
    // The countdown's last reading.
    float m_WaitTime = 0.0f;
    eng::DateTime m_ServerTime;
    eng::TimeSpan m_RemainTime;
    std::int64_t m_RemainSeconds = 0;

    void SetTradeProductInfo(std::shared_ptr<NetTradeProductInfo> info);
    eng::Task UpdateRemainTimeCo(float waitTime);
    // The listing's time is up: it leaves the market cache and the list is drawn again.
    void OnEndTimer();
    void OnClick_TradeProductBuy();
};

ENG_OPERATIONS(NItemTradeProductObjectGui, ENG_OP(OnClick_TradeProductBuy))
