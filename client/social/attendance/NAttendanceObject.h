#pragma once

#include "client/data/NAttendanceData.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>

struct NetAttendenceInfo;

namespace eng {
class GuiLabel;
}  // namespace eng

// One day of an attendance board: its number, its reward and whether it was taken or is today's.
class NAttendanceObject : public eng::Component {
    ENG_CLASS(NAttendanceObject, eng::Component)
public:
    enum class DayState : std::int32_t { Later = 0, Today = 1, Taken = 2 };

    eng::Ref<eng::GuiLabel> m_TxDay;
    eng::Ref<eng::GuiLabel> m_TxReward;
    eng::Ref<eng::GuiLabel> m_TxState;
    // The day it shows, set by its page.
    int m_StepIndex = 0;

    void SetData(std::uint16_t day, const std::string& rewardText);
    void SetState(DayState state);
    // Shows day `m_StepIndex` of the account's board of that kind: the day, its reward and whether it is
    // stamped (days before the board's `Day`, and that day once taken). Nothing without the board or its row.
    void UpdateGui(NAttendanceData::NAttendanceType type);
    // Shows the day as taken.
    void SetClear() { SetState(DayState::Taken); }

    // A day is taken below the board's step, and at it once today is rewarded; the step's own day is today's.
    static DayState StateOf(const NetAttendenceInfo* board, std::uint16_t day);
    // A day's reward as one line: its first entry (the representative when it has one) and its count range.
    static std::string RewardText(const std::shared_ptr<const NRewardData>& reward);
    std::uint16_t Day() const { return m_Day; }
    DayState State() const { return m_State; }

    // A row of the board's day list, with its three labels.
    static NAttendanceObject* Create(eng::SceneObject& list, std::uint16_t day);

private:
    std::uint16_t m_Day = 0;
    DayState m_State = DayState::Later;
};

ENG_OPERATIONS(NAttendanceObject)
