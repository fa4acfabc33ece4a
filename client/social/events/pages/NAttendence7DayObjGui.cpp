/*
 * Draws one day of the attendance page. The page calls UpdateGui with its page number; the slot
 * turns that into a day, works out the state from the record and the store's take check, then
 * fills the labels and reward widgets. It reads the running record itself, and takes the reward
 * through the page's GetReward so that both agree on the data layout.
 */
#include "client/social/events/pages/NAttendence7DayObjGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NEventInven.h"
#include "client/social/events/pages/NAttendence7DayGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

// With 3 days taken, day 3 is already taken, day 4 is possible if a take is allowed now, and day 5
// is not yet due. When no take is allowed, day 4 also shows as not yet.
NAttendence7DayObjGui::RewardState NAttendence7DayObjGui::StateOf(int day, int taken, bool takeable) {
    if (taken >= day) {
        return RewardState::Reward_Already;
    }
    return takeable && taken + 1 == day ? RewardState::Reward_Possible : RewardState::Reward_Yet;
}

void NAttendence7DayObjGui::UpdateGui(int page) {
    NEventInven* events = NEventInven::sm_Instance.Get();
    const NetEventInfo* info = events ? events->GetEnableEvent(NEventType::Attendence7Day) : nullptr;
    if (!info) {
        return;
    }
    // The third slot on page 1 is day 3 + 7 = 10.
    const int day = m_AddDayIndex + NAttendence7DayGui::MAX_VIEW_ITEM_INFO * page;
    m_State = StateOf(day, info->UserData1, events->IsAttendence7DayRewardTakePossible());
    for (std::size_t i = 0; i < m_StateGuis.size(); ++i) {
        if (eng::SceneObject* state = m_StateGuis[i].Get()) {
            state->SetActive(static_cast<int>(i) == static_cast<int>(m_State));
        }
    }
    const std::string dayText = eng::TextFormat::Format(NUtil::Localize("Time_Value_Day"), day);
    for (const eng::Ref<eng::GuiLabel>& label : m_lbDays) {
        if (label) {
            label->SetText(dayText);
        }
    }
    int itemIndex = 0;
    int itemCount = 0;
    NAttendence7DayGui::GetReward(info, day, itemIndex, itemCount);
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindItemData(itemIndex) : nullptr;
    for (const eng::Ref<NUpdateItemInfo>& widget : m_RewardItemInfos) {
        if (!widget) {
            continue;
        }
        if (row) {
            // Made inside the loop, so widgets do not share one instance.
            auto item = std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(row));
            item->SetItemCount(itemCount);
            widget->SetItem_Inst(std::move(item));
        } else {
            // An unknown item, or no data manager, empties the widget instead of leaving the
            // previous reward on show.
            widget->ClearItemInfo();
        }
    }
}
