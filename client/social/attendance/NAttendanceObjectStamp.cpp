// The stamp side of a board's day: drawn by its step index from the account's board of a kind.
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/model/NUserInstance.h"
#include "client/social/attendance/NAttendanceObject.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

void NAttendanceObject::UpdateGui(NAttendanceData::NAttendanceType type) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NUserInstance::AttendenceInstance* board = user ? user->FindAttendence(type) : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = board && board->net && data ? data->FindAttendanceDataMap(board->net->AttendenceIndex)
                                                 : NRowRef<NAttendanceData>();
    // A row implies a board with its net record, which is what allows the plain dereference
    // further down. Step index 0 is the default before a page sets it; returning here leaves the
    // labels as they were.
    if (!row || m_StepIndex < 1) {
        return;
    }
    const auto step = row->m_Step.find(static_cast<std::uint16_t>(m_StepIndex));
    if (step == row->m_Step.end()) {
        return;
    }
    SetData(static_cast<std::uint16_t>(m_StepIndex), RewardText(step->second.m_RewardData));
    // Counted against the record's `Day`, whereas StateOf goes by `Attendence`. With `Day` 4 and
    // today not rewarded, step 3 is Taken, 4 Today and 5 Later.
    const int day = board->net->Day;
    if (m_StepIndex < day || (m_StepIndex == day && board->net->TodayRewarded)) {
        SetState(DayState::Taken);
    } else {
        SetState(m_StepIndex == day ? DayState::Today : DayState::Later);
    }
}
