/*
 * Draws the attendance event's board from its own copy and sends the board's check to the server.
 * Start fills _net and _data through CopyBoard, draws the labels and numbers the stamps; later
 * UpdateGui calls redraw the labels from that same copy. Update runs AttendenceCheck each frame,
 * which reads the account's live board instead of the copy, and m_WaitForServer limits it to one
 * request at a time. RecvReward ends that wait and stamps the day held in the copy.
 */
#include "client/social/events/pages/NEventAttendanceGui.h"

#include "client/app/NAudioManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/attendance/NAttendanceObject.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

// The name of the full-attendance reward: its first reward's first item, else the currency of its store
// with the count; "unkown" when nothing names it.
std::string FullRewardName(const NAttendanceData& row) {
    // Steps are looked up by a day number counted from 1, so in a row of 7 steps the last one has
    // key 7. If the numbers have a gap and that key is absent, the fallback name is returned.
    const auto last = row.m_Step.find(static_cast<std::uint16_t>(row.m_Step.size()));
    if (last == row.m_Step.end() || !last->second.m_RewardData ||
        last->second.m_RewardData->m_Rewards.empty() || !last->second.m_RewardData->m_Rewards.front()) {
        return "unkown";
    }
    const NRewardData::NRewardBase& first = *last->second.m_RewardData->m_Rewards.front();
    const NRewardData::ItemRows items = first.GetItems();
    if (!items.empty() && items.front()) {
        return NUtil::Localize(items.front()->GetItemNameNS());
    }
    if (const auto wealth = NConstants::GetWealthData(first.Reposit())) {
        return eng::TextFormat::Format("{0} x{1}", NUtil::Localize(wealth->GetItemNameNS()),
                                       first.GetCount(NRewardData::NRewardBase::CountType::None));
    }
    return "unkown";
}

}  // namespace

// A null board leaves copy as the caller had it, and the row is then looked up by the index
// already in copy. Without a data manager, data keeps its former value too. The popup also calls
// this to fill its own pair.
void NEventAttendanceGui::CopyBoard(NetAttendenceInfo& copy, std::shared_ptr<const NAttendanceData>& data,
                                    const NetAttendenceInfo* board) {
    if (board) {
        copy.AttendenceIndex = board->AttendenceIndex;
        copy.Attendence = board->Attendence;
        copy.Day = board->Day;
        copy.TodayRewarded = board->TodayRewarded;
    }
    if (NDataManager* manager = NDataManager::sm_Instance.Get()) {
        data = manager->FindAttendanceDataMap(copy.AttendenceIndex);
    }
    // The board's day never points past its row's days.
    const std::size_t days = data ? data->m_Step.size() : 0;
    // With a row of 7 days, a Day of 9 becomes 7 and a Day of 5 stays; with no row, days is 0 and
    // so is Day.
    if (copy.Day > days) {
        copy.Day = static_cast<std::uint8_t>(days);
    }
}

void NEventAttendanceGui::Start() {
    if (!_net) {
        _net = std::make_shared<NetAttendenceInfo>();
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NUserInstance::AttendenceInstance* board = user ? user->FindAttendence(kBoard) : nullptr;
    CopyBoard(*_net, _data, board ? board->net.get() : nullptr);
    UpdateGui();
    for (std::size_t i = 0; i < m_attendanceObject.size(); ++i) {
        if (NAttendanceObject* stamp = m_attendanceObject[i].Get()) {
            // Vector position 0 is day 1. The number is set before the stamp's own update, and
            // RecvReward later uses it to find the stamp of the day. This loop runs even when
            // UpdateGui returned early for want of a row.
            stamp->m_StepIndex = static_cast<int>(i) + 1;
            stamp->UpdateGui(kBoard);
        }
    }
}

void NEventAttendanceGui::UpdateGui() {
    if (!_net || !_data) {
        return;
    }
    constexpr int W = NConstants::ATTENDANCE_PAGE_COUNT;
    const int steps = static_cast<int>(_data->m_Step.size());
    const int day = _net->Day;
    // Taking W as 7, a row of 28 steps on day 10 gives left = 18 and a week count of 7 - 10 % 7 =
    // 4. On day 7 of that row the remainder is 0, so the week label shows the full 7 days of the
    // next week.
    const int left = steps - day;
    if (left < 1) {
        SetText(m_RemaindDayMonth, NUtil::Localize("Label_Attendance_Regularly_Congratulations"));
        SetText(m_RemaindDayWeek, "");
    } else {
        const std::string label = NUtil::Localize("Label_Attendance_Regularly");
        const std::string unit = NUtil::Localize("Time_Label_Day");
        SetText(m_RemaindDayMonth, eng::TextFormat::Format("{0} [FF8200]{1}{2}", label, left, unit));
        SetText(m_RemaindDayWeek, eng::TextFormat::Format("{0} [FF8200]{1}{2}", label, W - day % W, unit));
    }
    SetText(m_AttendType, NUtil::Localize("Label_Attendance_Event"));
    SetText(m_AttendanceSubject, NUtil::Localize(_data->m_NameNs));
    const std::string allReward = FullRewardName(*_data);
    const std::string allFormat = NUtil::Localize("Attendance_Clear_AllReward_Day");
    // An empty localized text has no place for the values, so the bare reward name is shown
    // instead; the day text below falls back to the bare number in the same way.
    SetText(m_ClearAllRewardDesc,
            allFormat.empty() ? allReward : eng::TextFormat::Format(allFormat, steps, allReward));
    const std::string dayFormat = NUtil::Localize("Message_Attendance_DayReward_SendPost");
    SetText(m_RewardDayDesc,
            dayFormat.empty() ? std::to_string(day) : eng::TextFormat::Format(dayFormat, day));
    // Day 1 gives stamp 0, day 7 gives 6 and day 8 starts again at 0. Day 0 gives -1, as the
    // remainder keeps its sign in C++; the day >= 1 test stops it before the cast to size_t would
    // turn it into a huge index.
    const int under = (day - 1) % W;
    eng::SceneObject* highlight = m_NextRewardEffect.Get();
    if (highlight && day >= 1 && under < static_cast<int>(m_attendanceObject.size())) {
        if (NAttendanceObject* stamp = m_attendanceObject[static_cast<std::size_t>(under)].Get()) {
            // One highlight object serves all the stamps: it is moved under the current one, and
            // its local position is zeroed so that it sits on that stamp's origin.
            highlight->SetParent(&stamp->Owner(), false);
            highlight->SetLocalPosition(eng::Vector3(0.0f));
            highlight->SetActive(true);
        }
    }
    const NetEventInfo* event = RunningEvent(NEventType::Attendence);
    if (event) {
        // Only the date is printed, so the added hours show only when they carry over: an hour of
        // 24 moves the date to the next day.
        SetText(m_RemaindTime, eng::TextFormat::Format(
                                   NUtil::Localize("Event_Period"),
                                   event->beginDate.Date().AddHours(event->beginHour).ToString("yyyy-MM-dd"),
                                   event->endDate.Date().AddHours(event->endHour).ToString("yyyy-MM-dd")));
    } else {
        SetText(m_RemaindTime, "");
    }
}

void NEventAttendanceGui::Update() {
    NEventPage::Update();
    AttendenceCheck();
}

void NEventAttendanceGui::AttendenceCheck() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The query is tested before the call because calling an empty std::function throws.
    if (!user || (sm_TutorialPlayingQuery && sm_TutorialPlayingQuery())) {
        return;
    }
    const NUserInstance::AttendenceInstance* board = user->FindAttendence(kBoard);
    if (!board || !board->net || !board->NeedAttendenceCheck() || m_WaitForServer) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        // Set before the task starts, so the next frame's call returns early. Within this class
        // only RecvReward clears it; if the live board still needs a check after that, another one
        // is sent.
        m_WaitForServer = true;
        session->StartTask(session->Process_AttendenceCheck(board->net->AttendenceIndex));
    }
}

void NEventAttendanceGui::RecvReward() {
    m_WaitForServer = false;
    for (const eng::Ref<NAttendanceObject>& ref : m_attendanceObject) {
        NAttendanceObject* stamp = ref.Get();
        // Compares with the Day copied in Start; the live board is not read again here.
        if (stamp && _net && stamp->m_StepIndex == _net->Day) {
            stamp->SetClear();
        }
    }
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (audio && m_ClearAudio) {
        audio->Play(m_ClearAudio, eng::Vector3(0.0f), Owner().Name(), NAudioManager::AudioKind::oneshot);
    }
}

void NEventAttendanceGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventAttendanceGui>();
        // Pairs the address of each label member with its child's name, so one loop creates and
        // binds them. They run down from y = 280 in steps of 40, which puts the seventh at 40,
        // above the stamps.
        const std::pair<eng::Ref<eng::GuiLabel>*, const char*> labels[] = {
            {&page->m_AttendType, "AttendType"},         {&page->m_AttendanceSubject, "AttendanceSubject"},
            {&page->m_RemaindTime, "RemaindTime"},       {&page->m_RemaindDayMonth, "RemaindDayMonth"},
            {&page->m_RemaindDayWeek, "RemaindDayWeek"}, {&page->m_ClearAllRewardDesc, "ClearAllRewardDesc"},
            {&page->m_RewardDayDesc, "RewardDayDesc"},
        };
        float y = 280.0f;
        for (const auto& [label, name] : labels) {
            *label = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, name, y));
            y -= 40.0f;
        }
        // A week of stamps in a row.
        eng::SceneObject* stamps = NMessageBoxSlots::AddChild(root, "Stamps", 0.0f, -120.0f);
        // The order of insertion matters, because Start takes the vector position plus one as the
        // day. With seven stamps, x runs from -360 to 360, centred on the parent.
        for (int i = 0; i < NConstants::ATTENDANCE_PAGE_COUNT; ++i) {
            NAttendanceObject* stamp = NAttendanceObject::Create(*stamps, static_cast<std::uint16_t>(i + 1));
            stamp->Owner().SetLocalPosition(
                eng::Vector3(-360.0f + 120.0f * static_cast<float>(i), 0.0f, 0.0f));
            page->m_attendanceObject.emplace_back(stamp);
        }
        eng::SceneObject* highlight = NMessageBoxSlots::AddChild(root, "NextRewardEffect", 0.0f, 0.0f);
        highlight->AddComponent<eng::GuiSprite>()->SetSpriteName("attendance_today");
        // Stays hidden until UpdateGui finds a day of at least 1 with a stamp to hang it on.
        highlight->SetActive(false);
        page->m_NextRewardEffect = eng::Ref<eng::SceneObject>(highlight);
    });
}
