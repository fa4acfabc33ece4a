#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

class NUpdateItemInfo;

// One day slot of the seven-day attendance page: the day's reward and whether it is taken, takeable or not
// yet due.
class NAttendence7DayObjGui : public eng::Component {
    ENG_CLASS(NAttendence7DayObjGui, eng::Component)
public:
    enum class RewardState { Reward_Yet, Reward_Possible, Reward_Already };

    // The slot's day within a page, 1 to 7 (set in the template).
    int m_AddDayIndex = 1;
    // One object per reward state, in the state's order.
    std::vector<eng::Ref<eng::SceneObject>> m_StateGuis;
    std::vector<eng::Ref<NUpdateItemInfo>> m_RewardItemInfos;
    std::vector<eng::Ref<eng::GuiLabel>> m_lbDays;

    // Draws the slot for that page from the running seven-day record; nothing without one.
    void UpdateGui(int page);
    // The state a slot of that day shows for the record's taken count and today's take check.
    static RewardState StateOf(int day, int taken, bool takeable);
    RewardState State() const { return m_State; }

private:
    RewardState m_State = RewardState::Reward_Yet;
};

ENG_OPERATIONS(NAttendence7DayObjGui)
