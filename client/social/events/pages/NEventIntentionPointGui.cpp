/*
 * Lists the achievements that are both named by the running event and present in the achievement
 * list. UpdateGui hides the old rows, filters the list by the ids from GetAppointAchiveIndexs,
 * then fills a hidden or new row for each id left. Hiding comes before the checks on the data, so
 * an early return there leaves an empty grid and no stale rows. The page's builder supplies the
 * row template in m_Prefab, without which nothing is drawn.
 */
#include "client/social/events/pages/NEventIntentionPointGui.h"

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/social/achievements/NAchieveIntentionPointObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"

#include <algorithm>

void NEventIntentionPointGui::Start() {
    UpdateGui();
}

std::vector<int> NEventIntentionPointGui::GetAppointAchiveIndexs(const NetEventInfo* net) {
    std::vector<int> ids;
    if (!net) {
        return ids;
    }
    for (int n = 1; n <= 20; ++n) {
        const int id = net->DataAt(n);
        // A zero does not end the search, it is only passed over: the values 12, 0, 12, 7 give 12
        // and 7.
        if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

void NEventIntentionPointGui::UpdateGui() {
    eng::GuiGrid* grid = m_UIGrid.Get();
    if (!grid || !m_Prefab) {
        return;
    }
    NGuiBase::UnActiveChild(grid);
    NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    if (!achievements || achievements->Request_AchieveList(false) || !NEventInven::sm_Instance) {
        return;
    }
    const NetEventInfo* record = RunningEvent(NEventType::AppointTarget);
    if (!record) {
        return;
    }
    if (eng::GuiLabel* label = m_TxEventTime.Get()) {
        label->SetText(PeriodWithHours(*record));
    }
    const std::vector<int> ids = GetAppointAchiveIndexs(record);
    std::vector<int> missions;
    for (const auto& [id, instance] : achievements->AchieveInstances()) {
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            missions.push_back(id);
        }
    }
    // The order of the event's fields is not kept: ids named as 7, 12, 9 are shown as 12, 9, 7.
    std::sort(missions.begin(), missions.end(), std::greater<>());
    for (int id : missions) {
        eng::SceneObject* object = NGuiBase::GetUnActiveChild(grid);
        // A row is added only when no hidden one is left, so repeated draws reuse the same
        // objects. The row has to be activated below before the next turn, or it would still count
        // as free.
        if (!object) {
            object = NGuiBase::AddChild(&grid->Owner(), *m_Prefab, false);
        }
        NAchieveObjectGui* row = object ? object->GetComponent<NAchieveObjectGui>() : nullptr;
        if (!row) {
            continue;
        }
        object->SetActive(true);
        row->SetAchievement(id);
    }
    // The layout waits until the rows of this draw are active and filled, and the scroll position
    // is reset after it.
    grid->Reposition();
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        view->ResetPosition();
    }
}

void NEventIntentionPointGui::RegisterTemplates() {
    // Registered ahead of the page, so the Find in the page's builder has a row template to
    // return.
    NAchieveIntentionPointObjGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventIntentionPointGui>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "ScrollView", 0.0f, 0.0f);
        page->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        eng::SceneObject* object = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 200.0f);
        auto* grid = object->AddComponent<eng::GuiGrid>();
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        page->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
        page->m_Prefab = NObjectTemplate::Find(NAchieveIntentionPointObjGui::kPath);
    });
}
