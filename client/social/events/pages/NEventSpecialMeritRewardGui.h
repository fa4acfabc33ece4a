#pragma once

#include "client/wire/NetEventInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <optional>

namespace eng {
class GuiButton;
class GuiLabel;
}  // namespace eng

class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NItemData;
struct NRewardData;

// One reward of the special merit event: its cost in merit items, its limit and an exchange button enabled
// while the limit and the held items allow it.
class NEventSpecialMeritRewardGui : public eng::Component {
    ENG_CLASS(NEventSpecialMeritRewardGui, eng::Component)
public:
    int m_Index = 0;
    // A copy of the record the row was last given; the page hands every refresh's record on.
    std::optional<NetEventInfo> m_EventInfo;
    int m_NeedCount = 0;
    int m_RewardId = 0;
    std::shared_ptr<const NRewardData> m_RewardData;

    eng::Ref<NUpdateItemInfo> m_EventItem;
    eng::Ref<eng::GuiLabel> m_lbCount;
    eng::Ref<eng::GuiLabel> m_lbGet;
    eng::Ref<eng::GuiButton> m_BtnGet;
    eng::Ref<NUpdateItemInfo> m_RewardItem;
    eng::Ref<NUpdateCardInstInfo> m_RewardCard;
    // An exchange is on its way: further presses wait for its answer.
    bool m_Requesting = false;

    void Init(int index, const NetEventInfo& eventInfo, int needCount, int reward_id);
    void SetCount(const NetEventInfo* eventInfo);
    void SetLimit(const NetEventInfo* eventInfo);
    void UpdateReward(const NRewardData* rewardData);
    // The count and the limit again, from the given record.
    void UpdateGui(const NetEventInfo* eventInfo);
    void OnClick_Exchange();

    // Whether the limit and the held items allow an exchange of reward `index` costing `need`.
    static bool CanExchange(const NetEventInfo& info, int index, int need);
    // The merit item row, looked up on first use.
    static std::shared_ptr<const NItemData> EventItemData();
};

ENG_OPERATIONS(NEventSpecialMeritRewardGui, ENG_OP(OnClick_Exchange))
