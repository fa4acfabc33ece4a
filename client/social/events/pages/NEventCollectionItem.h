#pragma once

#include "client/wire/NetEventInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <optional>

namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
}  // namespace eng

class NItemData;
class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NRewardData;

// One exchange of the exchange event: its cost in event items, its event or daily limit and the exchange
// button, enabled while the limit allows.
class NEventCollectionItem : public eng::Component {
    ENG_CLASS(NEventCollectionItem, eng::Component)
public:
    int m_Index = 0;
    // A copy of the record the row was last given; the page hands every refresh's record on.
    std::optional<NetEventInfo> m_EventInfo;
    int m_NeedCount = 0;
    // The event item's row, looked up by Init (null when the table lacks it).
    std::shared_ptr<const NItemData> m_EventItemData;

    eng::Ref<eng::GuiSprite> m_SpEventItem;
    eng::Ref<eng::GuiLabel> m_TxCount;
    eng::Ref<eng::GuiLabel> m_TxGet;
    eng::Ref<eng::GuiButton> m_BtnGet;
    eng::Ref<NUpdateItemInfo> m_RewardItem;
    eng::Ref<NUpdateCardInstInfo> m_RewardCard;
    // An exchange is on its way: further presses wait for its answer.
    bool m_Requesting = false;

    void Init(int index, const NetEventInfo& eventInfo, int needCount, int rewardItem);
    void SetCount(const NetEventInfo* eventInfo);
    void SetLimit(const NetEventInfo* eventInfo);
    void UpdateGui(const NetEventInfo* eventInfo);
    void UpdateReward(const NRewardData* rewardData);
    void OnClick_Exchange();
};

ENG_OPERATIONS(NEventCollectionItem, ENG_OP(OnClick_Exchange))
