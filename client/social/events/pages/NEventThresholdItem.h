#pragma once

#include "client/data/NShopPage.h"
#include "client/wire/NEventType.h"
#include "client/wire/NetEventInfo.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace eng {
class GuiButton;
class GuiLabel;
}  // namespace eng

class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NRewardData;

// One threshold row of the spending event pages: the threshold, its reward, and a way to buy until it is
// reached, then a take button, greyed once taken. The two pages differ in the threshold's text, the shop
// page to buy on and the step a take names.
class NEventThresholdItem : public eng::Component {
    ENG_CLASS(NEventThresholdItem, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::GuiButton> m_BtnCharge;
    eng::Ref<eng::GuiButton> m_BtnGet;
    eng::Ref<NUpdateItemInfo> m_RewardItem;
    eng::Ref<NUpdateCardInstInfo> m_RewardCard;
    int m_Index = 0;
    std::optional<NetEventInfo> m_EventInfo;
    int m_NeedCount = 0;
    // A take is on its way: further presses wait for its answer.
    bool m_Requesting = false;

    int Index() const { return m_Index; }

    void Init(int index, const NetEventInfo& eventInfo, int needCount, int rewardItem);
    void UpdateGui(const NetEventInfo* eventInfo);
    // The threshold's taken flag (UserData2 for the first, up to UserData11); 0 for another index.
    int GetRewardState(const NetEventInfo* eventInfo) const;
    void UpdateRewardState(int rewardState);
    void UpdateReward(const NRewardData* rewardData);
    void OnClick_Charge();
    void OnClick_Get();

protected:
    virtual NEventType Kind() const = 0;
    virtual std::string NameText() const = 0;
    virtual NShopPage ChargePage() const = 0;
    virtual int ClearStep() const = 0;
};

ENG_OPERATIONS(NEventThresholdItem, ENG_OP(OnClick_Charge), ENG_OP(OnClick_Get))

// A threshold of real money spent during the event.
class NEventShopTotalCashItem : public NEventThresholdItem {
    ENG_CLASS(NEventShopTotalCashItem, NEventThresholdItem)
public:
    static std::string CurrencySign() { return "\uFFE5"; }

protected:
    NEventType Kind() const override { return NEventType::ShopTotalCash; }
    std::string NameText() const override;
    NShopPage ChargePage() const override { return NShopPage::ShopPage_Package; }
    // The threshold's number from 1.
    int ClearStep() const override { return m_Index + 1; }
};

ENG_OPERATIONS(NEventShopTotalCashItem)

// A threshold of rubies charged during the event.
class NEventChargeBonusItem : public NEventThresholdItem {
    ENG_CLASS(NEventChargeBonusItem, NEventThresholdItem)
protected:
    NEventType Kind() const override { return NEventType::RubyChargeBonus; }
    std::string NameText() const override;
    NShopPage ChargePage() const override { return NShopPage::ShopPage_Exchange; }
    // The server names a charge bonus by its threshold value.
    int ClearStep() const override { return m_NeedCount; }
};

ENG_OPERATIONS(NEventChargeBonusItem)
