/*
 * Builds and fills one day row of an attendance board. Create makes the row and its labels,
 * SetData writes the day and reward, and SetState writes the stamp; StateOf and RewardText work
 * out what to pass them without touching a row. A missing label is passed over when writing, and
 * the day and state are stored all the same.
 */
#include "client/social/attendance/NAttendanceObject.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/data/NRewardName.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "engine/text/EnumTable.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NAttendanceObject::SetData(std::uint16_t day, const std::string& rewardText) {
    m_Day = day;
    if (eng::GuiLabel* label = m_TxDay.Get()) {
        label->SetText(eng::TextFormat::Format(NUtil::Localize("Label_Attendance_Day"), day));
    }
    if (eng::GuiLabel* label = m_TxReward.Get()) {
        label->SetText(rewardText);
    }
}

void NAttendanceObject::SetState(DayState state) {
    m_State = state;
    eng::GuiLabel* label = m_TxState.Get();
    if (!label) {
        return;
    }
    switch (state) {
        case DayState::Taken:
            label->SetText(NUtil::Localize("Label_Attendance_Taken"));
            break;
        case DayState::Today:
            label->SetText(NUtil::Localize("Label_Attendance_Today"));
            break;
        case DayState::Later:
            label->SetText("");
            break;
    }
}

NAttendanceObject* NAttendanceObject::Create(eng::SceneObject& list, std::uint16_t day) {
    eng::SceneObject* row = eng::SceneObject::Create("Day[" + std::to_string(day) + "]", &list);
    // Rows run downwards in steps of 45: day 1 sits at 150, day 2 at 105, day 7 at -120.
    row->SetLocalPosition(eng::Vector3(0.0f, 150.0f - 45.0f * static_cast<float>(day - 1), 0.0f));
    auto* object = row->AddComponent<NAttendanceObject>();
    object->m_TxDay =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*row, "TxDay", -300.0f, 0.0f, 280));
    object->m_TxReward =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*row, "TxReward", 0.0f, 0.0f, 280));
    object->m_TxState =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*row, "TxState", 300.0f, 0.0f, 280));
    return object;
}

NAttendanceObject::DayState NAttendanceObject::StateOf(const NetAttendenceInfo* board, std::uint16_t day) {
    // With the board at 3 and today not rewarded, day 2 is Taken, day 3 Today and day 4 Later;
    // once rewarded, day 3 is Taken too. Without a board every day is Later.
    if (board && (day < board->Attendence || (day == board->Attendence && board->TodayRewarded))) {
        return DayState::Taken;
    }
    return board && day == board->Attendence ? DayState::Today : DayState::Later;
}

std::string NAttendanceObject::RewardText(const std::shared_ptr<const NRewardData>& reward) {
    if (!reward) {
        return "";
    }
    if (const NRewardData::NRepositIndexCount* shown = reward->Representative()) {
        return NRewardName::Line(shown->reposit, shown->index, shown->count);
    }
    const std::vector<NRewardData::RewardInfo> lines = reward->GetRewardAll();
    if (lines.empty()) {
        return "";
    }
    // Without a representative the first listed reward stands for the day, and further ones are
    // not shown.
    const NRewardData::RewardInfo& line = lines.front();
    return NRewardName::Range(line.reposit, line.index, line.min, line.max);
}
