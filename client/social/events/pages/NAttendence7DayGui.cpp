/*
 * Shows the attendance rewards seven at a time and claims the next one. Start takes the running
 * record, and InitGui picks the opening page, places the highlight and draws the slots. The record
 * drives everything: UserData1 is the number of days already taken, and the numbered data fields
 * hold item and count pairs. PAGE counts from 0 and is shared by the slot drawing, the buttons and
 * the page clicks, so a change to it must be followed by UpdateGui.
 */
#include "client/social/events/pages/NAttendence7DayGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/pages/NAttendence7DayObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// Used both to register the slot template and to find it while the page is built.
constexpr const char* kSlotPath = "Resources/gui/event/NAttendence7DayObjGui";

}  // namespace

void NAttendence7DayGui::Start() {
    m_EventInfo = RunningEvent(NEventType::Attendence7Day);
    InitGui();
}

void NAttendence7DayGui::InitGui() {
    if (!m_EventInfo) {
        return;
    }
    if (eng::GuiLabel* time = m_TxEventTime.Get()) {
        time->SetText(PeriodDates(*m_EventInfo));
    }
    // Set before UpdateButton and UpdateGui, which both read it. A single-page event stays on page
    // 0. With a second page and 9 days taken, 9 / 7 gives page 1, which covers days 8 to 14.
    PAGE = IsExistPage(1) ? m_EventInfo->UserData1 / MAX_VIEW_ITEM_INFO : 0;
    PlaceHighlight();
    UpdateButton();
    UpdateGui();
}

// Reads the record without a null check, so it must be called with one set, as InitGui does.
void NAttendence7DayGui::PlaceHighlight() {
    eng::SceneObject* effect = m_ToDayEffect.Get();
    if (!effect) {
        return;
    }
    // Today's day is the next one unless today's reward is taken. Taken today means the same calendar date:
    // the same day of another month is another day.
    const eng::DateTime last = m_EventInfo->resetDate;
    // MinValue in the reset date counts as no take so far, so today's reward is then still open.
    const bool takenToday =
        last != eng::DateTime::MinValue() && last.Date() == NUserInstance::GetNow().Date();
    // With 3 days taken and today's still open, today is day 4 and the slot index is 3. Once it is
    // taken, UserData1 is 4, so today stays day 4 and the highlight stays put.
    const int today = takenToday ? m_EventInfo->UserData1 : m_EventInfo->UserData1 + 1;
    const int slot = std::clamp(today - 1, 0, MAX_VIEW_ITEM_INFO - 1);
    NAttendence7DayObjGui* target = static_cast<std::size_t>(slot) < m_DayObjs.size()
                                        ? m_DayObjs[static_cast<std::size_t>(slot)].Get()
                                        : nullptr;
    if (!target) {
        effect->SetActive(false);
        return;
    }
    // Moved under the day's slot and reset to its origin, so it follows the slot's position and is
    // hidden along with it.
    effect->SetParent(&target->Owner(), false);
    effect->SetLocalPosition({0.0f, 0.0f, 0.0f});
    effect->SetActive(true);
}

void NAttendence7DayGui::UpdateGui() {
    // Looked up afresh because the store may have replaced its list. With no running event the
    // pointer is null, GetReward gives zeros and the slots are hidden.
    m_EventInfo = RunningEvent(NEventType::Attendence7Day);
    for (int index = 0; index < MAX_VIEW_ITEM_INFO; ++index) {
        UpdateRewardItemInfo(index);
    }
}

void NAttendence7DayGui::UpdateRewardItemInfo(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_DayObjs.size()) {
        return;
    }
    NAttendence7DayObjGui* slot = m_DayObjs[static_cast<std::size_t>(index)].Get();
    if (!slot) {
        return;
    }
    int item = 0;
    int count = 0;
    // Index 2 on page 1 is day 2 + 7 + 1 = 10. The slot works out the same day from its own
    // m_AddDayIndex, so the slot at position i must carry i + 1.
    GetReward(m_EventInfo, index + MAX_VIEW_ITEM_INFO * PAGE + 1, item, count);
    const bool shown = item > 0 && count > 0;
    slot->Owner().SetActive(shown);
    if (shown) {
        slot->UpdateGui(PAGE);
    }
}

void NAttendence7DayGui::GetReward(const NetEventInfo* event_info, int taget_index, int& item_index,
                                   int& item_count) {
    item_index = 0;
    item_count = 0;
    if (!event_info || taget_index < 1 || taget_index > kMaxDays) {
        return;
    }
    // Fields are numbered from 1 and run in pairs: day 1 reads fields 1 and 2, day 8 reads 15 and
    // 16, and day 15 reads 29 and 30.
    item_index = event_info->DataAt(2 * taget_index - 1);
    item_count = event_info->DataAt(2 * taget_index);
}

bool NAttendence7DayGui::IsExistPage(int page_count) const {
    int item = 0;
    int count = 0;
    // Page 1 is tested by day 8 and page 2 by day 15. Page 3 would start at day 22, beyond
    // kMaxDays, so it never exists.
    GetReward(m_EventInfo, MAX_VIEW_ITEM_INFO * page_count + 1, item, count);
    return item > 0 && count > 0;
}

void NAttendence7DayGui::UpdateButton() {
    const bool paged = IsExistPage(1);
    // Both buttons are hidden when everything fits on one page; either may be missing from the
    // template.
    for (eng::GuiButton* button : {m_BtnPrepReward.Get(), m_BtnNextReward.Get()}) {
        if (button) {
            button->Owner().SetActive(paged);
        }
    }
    if (!paged) {
        return;
    }
    if (eng::GuiButton* prep = m_BtnPrepReward.Get()) {
        NGuiBase::SwitchButton(*prep, PAGE != 0);
        // The second setting is the one that stays: the previous page's button follows whether a next page
        // exists, as the screen has always shown it.
        NGuiBase::SwitchButton(*prep, IsExistPage(PAGE + 1));
    }
}

void NAttendence7DayGui::OnClick_PrepPage() {
    PAGE = std::max(0, PAGE - 1);
    UpdateGui();
}

void NAttendence7DayGui::OnClick_NextPage() {
    // The page moves only if the next one has a reward on its first day, so PAGE cannot run past
    // the list.
    if (IsExistPage(PAGE + 1)) {
        ++PAGE;
    }
    UpdateGui();
}

// The argument is ignored: whichever day is on view, the claim is for the day after the last one
// taken, so with 3 taken it asks for day 4.
void NAttendence7DayGui::OnClick_TakeReward(int) {
    const NetEventInfo* info = m_EventInfo;
    if (!info) {
        return;
    }
    NEventInven* events = NEventInven::sm_Instance.Get();
    if (!events || !events->IsAttendence7DayRewardTakePossible()) {
        NOkMessageBox::OpenNotice("Reward_CanNotTakeYet");
        return;
    }
    // No callback is passed, so the reply does no more here than clear m_Requesting.
    SendClaim(*this, m_Requesting, NEventType::Attendence7Day, static_cast<int>(info->eventNum),
              info->UserData1 + 1, {});
}

void NAttendence7DayGui::RegisterTemplate() {
    // Registered ahead of the page, whose builder looks this template up by path.
    NObjectTemplate::Register(kSlotPath, "UI", [](eng::SceneObject& root) {
        auto* slot = root.AddComponent<NAttendence7DayObjGui>();
        // The order must match RewardState, because the slot compares each object's position with
        // the state's number.
        for (const char* name : {"StateYet", "StatePossible", "StateAlready"}) {
            slot->m_StateGuis.emplace_back(NMessageBoxSlots::AddChild(root, name, 0.0f, 0.0f));
        }
        slot->m_lbDays.emplace_back(NMessageBoxSlots::AddLabelAt(root, "lbDay", 0.0f, 60.0f, 120));
        slot->m_RewardItemInfos.emplace_back(
            NMessageBoxSlots::AddChild(root, "RewardItem", 0.0f, 0.0f)->AddComponent<NUpdateItemInfo>());
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NAttendence7DayGui>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        const std::optional<NObjectTemplate> slotTemplate = NObjectTemplate::Find(kSlotPath);
        for (int i = 0; i < MAX_VIEW_ITEM_INFO; ++i) {
            eng::SceneObject* made = slotTemplate ? NGuiBase::AddChild(&root, *slotTemplate, false) : nullptr;
            NAttendence7DayObjGui* slot = made ? made->GetComponent<NAttendence7DayObjGui>() : nullptr;
            if (!slot) {
                continue;
            }
            made->SetName("Day" + std::to_string(i + 1));
            // Seven slots 150 apart, centred on the page: the first at -450, the fourth at 0 and
            // the last at 450.
            made->SetLocalPosition({-450.0f + 150.0f * static_cast<float>(i), 0.0f, 0.0f});
            slot->m_AddDayIndex = i + 1;
            page->m_DayObjs.emplace_back(slot);
        }
        page->m_ToDayEffect =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ToDayEffect", 0.0f, 0.0f));
        // Click handlers are given by name, so renaming a method means changing its string here
        // and its entry in ENG_OPERATIONS.
        page->m_BtnPrepReward = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_PrepReward", -560.0f, 0.0f, page, "OnClick_PrepPage", "Label_Prev"));
        page->m_BtnNextReward = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_NextReward", 560.0f, 0.0f, page, "OnClick_NextPage", "Label_Next"));
        NMessageBoxSlots::AddButton(root, "Btn_TakeReward", 0.0f, -200.0f, page, "OnClick_TakeReward",
                                    "Label_Get");
    });
}
