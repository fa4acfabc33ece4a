/*
 * Builds one row for each listed step of the login-time event and keeps the rows up to date. Start
 * writes the period and calls Init, which makes the rows; Update then refreshes them each frame,
 * first from the event record and then by the play time. The rows in turn ask the page through
 * GetCurStepItem which of them is current, so their state rests on m_EventInfo and m_ItemList
 * together. RegisterTemplate has to run before Init, because CreateItem finds the row template by
 * its path and makes nothing without it.
 */
#include "client/social/events/pages/NEventJoin.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/pages/NEventJoinItem.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

constexpr const char* kRowPath = "Resources/gui/event/NEventJoinItem";

// Minutes and reward of step k (0 to 9): Data(2k+1) and Data(2k+2).
std::pair<int, int> StepOf(const NetEventInfo& info, int k) {
    // Step 0 reads fields 1 and 2, and step 9 reads fields 19 and 20.
    return {info.DataAt(2 * k + 1), info.DataAt(2 * k + 2)};
}

const NetEventInfo* Running() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    return events ? events->GetEnableEvent(NEventType::LoginTimeReward) : nullptr;
}

}  // namespace

void NEventJoin::Start() {
    m_EventInfo = Running();
    if (m_EventInfo && m_TxEventTime) {
        m_TxEventTime->SetText(eng::TextFormat::Format("{0} ~ {1}",
                                                       m_EventInfo->beginDate.ToString("yyyy-MM-dd HH:mm"),
                                                       m_EventInfo->endDate.ToString("yyyy-MM-dd HH:mm")));
    }
    Init();
}

void NEventJoin::Init() {
    // This object is hidden and otherwise only tested for presence; the rows themselves come from
    // the template at kRowPath.
    if (eng::SceneObject* prefab = m_JoinItemPrefab.Get()) {
        prefab->SetActive(false);
    }
    m_EventInfo = Running();
    if (!m_EventInfo || !m_JoinItemPrefab || !m_GridItem) {
        return;
    }
    // Rows are appended and nothing here empties m_ItemList, so Init is to run once for a page.
    for (int k = 0; k < kSteps; ++k) {
        const auto [minutes, reward] = StepOf(*m_EventInfo, k);
        CreateItem(k, *m_EventInfo, minutes, reward);
    }
    UpdateGui();
    if (!m_ItemList.empty()) {
        // The last row made loses its arrow, whatever its step: with steps 8 and 9 not listed,
        // that is the row of step 7.
        if (NEventJoinItem* last = m_ItemList.back().Get()) {
            last->SetActiveArrow(false);
        }
    }
}

void NEventJoin::CreateItem(int index, const NetEventInfo& eventInfo, int rewardTime, int rewardItem) {
    const std::optional<NObjectTemplate> row = NObjectTemplate::Find(kRowPath);
    // A step that is not listed gets no row, so a row's place in m_ItemList can differ from its
    // step. If step 1 has no minutes, the row of step 2 sits at place 1 and still has index 2.
    if (rewardTime < 1 || rewardItem < 1 || !row) {
        return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(&m_GridItem->Owner(), *row, false);
    NEventJoinItem* item = made ? made->GetComponent<NEventJoinItem>() : nullptr;
    if (!item) {
        return;
    }
    made->SetActive(true);
    item->Init(index, eventInfo, rewardTime, rewardItem);
    m_ItemList.emplace_back(item);
}

bool NEventJoin::IsStep(const NetEventInfo& info, int k) {
    const auto [minutes, reward] = StepOf(info, k);
    return minutes >= 1 && reward >= 1;
}

int NEventJoin::CurrentStep(const NetEventInfo& info, int taken) {
    // The count of steps taken is also the number of the next step to try. With 3 taken and step 3
    // not listed the result is 4; with 10 taken the loop does not run and the result is -1. A
    // negative count starts at step 0.
    for (int k = std::max(taken, 0); k < kSteps; ++k) {
        if (IsStep(info, k)) {
            return k;
        }
    }
    return -1;
}

NEventJoinItem* NEventJoin::GetCurStepItem() const {
    if (!m_EventInfo) {
        return nullptr;
    }
    const int current = CurrentStep(*m_EventInfo, m_EventInfo->UserData1);
    for (const eng::Ref<NEventJoinItem>& row : m_ItemList) {
        // Compared by the row's own index and not by its place in the list, which shifts when
        // steps are left out.
        if (NEventJoinItem* item = row.Get(); item && current >= 0 && item->Index() == current) {
            return item;
        }
    }
    return nullptr;
}

void NEventJoin::RefreshRows() {
    for (const eng::Ref<NEventJoinItem>& row : m_ItemList) {
        if (NEventJoinItem* item = row.Get()) {
            item->UpdateGui(m_EventInfo);
        }
    }
}

void NEventJoin::UpdateGui() {
    m_EventInfo = Running();
    // Without a running event the rows stay as they were last drawn.
    if (m_EventInfo) {
        RefreshRows();
    }
}

void NEventJoin::Update() {
    UpdateTime(m_EventInfo);
    if (!m_EventInfo) {
        return;
    }
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        // Comes before the rows are refreshed, as they read today's join time from this same
        // object.
        events->UpdateJoinTime();
    }
    // This puts a current row that was ready back to TIME_COUNT and hides its button, so a time
    // pass has to follow it in the same frame.
    RefreshRows();
    // The rows' own count runs after this refresh within the frame, so a due step stays ready to take.
    for (const eng::Ref<NEventJoinItem>& row : m_ItemList) {
        if (NEventJoinItem* item = row.Get()) {
            item->UpdateTime();
        }
    }
}

void NEventJoin::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventJoin>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        eng::SceneObject* grid = NMessageBoxSlots::AddChild(root, "GridItem", 0.0f, 0.0f);
        auto* layout = grid->AddComponent<eng::GuiGrid>();
        layout->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        page->m_GridItem = eng::Ref<eng::GuiGrid>(layout);
        // Init makes no rows unless this object exists, even though it holds no content here.
        page->m_JoinItemPrefab =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "JoinItem", 0.0f, 0.0f));
    });
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NEventJoinItem>();
        row->m_TxName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", -300.0f, 0.0f, 200));
        eng::SceneObject* state = NMessageBoxSlots::AddChild(root, "ObjState", 200.0f, 0.0f);
        row->m_ObjState = eng::Ref<eng::SceneObject>(state);
        row->m_TxState = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*state, "TxState", 0.0f));
        row->m_BtnGet = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(root, "Btn_Get", 200.0f, 0.0f, row, "OnClick_Get", "Label_Get"));
        // A new row is in state NONE, which switches no widgets, so the button has to start
        // hidden; it first appears when the row reaches GET.
        row->m_BtnGet->Owner().SetActive(false);
        row->m_ObjArrow =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ObjArrow", 300.0f, 0.0f));
        NEventPage::AddRewardSlots(root, -100.0f, row->m_RewardItem, row->m_RewardCard);
    });
}
