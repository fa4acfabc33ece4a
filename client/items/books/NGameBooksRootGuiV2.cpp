/*
 * Shows the hero book as title lists under category tabs, with a sort drop-down and a high-low
 * toggle. Start launches a task that puts the remembered choices into the controls, and only then
 * does m_UpdateFlag let clicks and updates through. UpdateGuiCo rebuilds the lists when the
 * category changed and otherwise just refreshes them. Category and scroll are statics of this
 * class, while the sort choices are statics of NBookCardListGui, which this code writes before it
 * updates the lists.
 */
#include "client/items/books/NGameBooksRootGuiV2.h"

#include "client/base/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/items/books/NBookCardListGui.h"
#include "client/items/books/NGameBooksManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>

namespace {

constexpr int kLastCategory = 6;

// A tab index past the seventh selects the first category of heroes.
int CategoryOf(int index) {
    // Index 6 stays 6, while 7 and -1 both give 1.
    return index >= 0 && index <= kLastCategory ? index : 1;
}

eng::GuiToggle* TabAt(const std::vector<eng::Ref<eng::GuiToggle>>& tabs, int index) {
    return index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

}  // namespace

void NGameBooksRootGuiV2::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NGameBooksRootGuiV2>(this);
}

void NGameBooksRootGuiV2::Start() {
    NSceneRootGuiBase::Start();
    if (eng::SceneObject* epic = m_btnEpicCategory.Get()) {
        epic->SetActive(false);
    }
    StartTask(UpdateHeroCategory(), "UpdateHeroCategory");
}

void NGameBooksRootGuiV2::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // Leaving by the back button restores the defaults, including the two sort statics that belong
    // to NBookCardListGui. On other ways out they keep their values and only the scroll bar's
    // value is stored.
    if (m_ExistBooks) {
        sm_LastSelectVertical = 0.0f;
        sm_SelectIndex = 1;
        NBookCardListGui::m_IsLow = true;
        NBookCardListGui::m_SelectAbility = GameSort::SortType::Grade;
        return;
    }
    if (const eng::GuiProgressBar* bar = m_ScrollBar.Get()) {
        sm_LastSelectVertical = bar->Value();
    }
}

// Waits for the end of the frame, then sets the controls from the statics. m_UpdateFlag is still
// false meanwhile, so OnClick_Category and UpdateGui ignore what these settings trigger, and one
// update follows.
eng::Task NGameBooksRootGuiV2::UpdateHeroCategory() {
    co_await eng::EndOfFrame{};
    if (sm_SelectIndex >= 0) {
        if (eng::GuiToggle* tab = TabAt(m_ToggleHeroCategory, CategoryOf(sm_SelectIndex))) {
            tab->Set(true);
        }
    }
    if (eng::GuiToggle* highLow = m_ToggleHighLow.Get()) {
        highLow->Set(NBookCardListGui::m_IsLow);
    }
    // Sort types used here start at 1 and items at 0, so type 1 shows item 0. UpdateGuiCo adds the
    // 1 again when it reads the drop-down.
    const int ability = static_cast<int>(NBookCardListGui::m_SelectAbility);
    if (eng::GuiPopupList* popup = m_PopupSort.Get();
        popup && ability >= 1 && ability - 1 < static_cast<int>(popup->Items().size())) {
        popup->SetValue(popup->Items()[static_cast<std::size_t>(ability - 1)]);
    }
    m_UpdateFlag = true;
    UpdateGui();
    co_await eng::NextFrame{};
}

void NGameBooksRootGuiV2::OnClick_Category(int typeTab) {
    if (!m_UpdateFlag) {
        return;
    }
    // A tab that is off or doesn't exist keeps the current category, so nothing happens below.
    int category = sm_SelectIndex;
    if (const eng::GuiToggle* tab = TabAt(m_ToggleHeroCategory, typeTab); tab && tab->Value()) {
        category = CategoryOf(typeTab);
    }
    if (category != sm_SelectIndex) {
        // The stored scroll belongs to the old category. Zero makes UpdateGuiCo reset the view
        // after the new lists are built.
        sm_LastSelectVertical = 0.0f;
        sm_SelectIndex = category;
        UpdateGui();
    }
}

void NGameBooksRootGuiV2::UpdateGui() {
    if (m_UpdateFlag) {
        StartTask(UpdateGuiCo(), "UpdateGuiCo");
    }
}

// Both ends of a range count: 101 to 105 gives 5. A reversed range still gives 1, and 0 is kept
// for an index without an entry, which UpdateGuiCo relies on before it reads the vector.
int NGameBooksRootGuiV2::GetIdxCount(int nSelect) const {
    if (nSelect < 0 || nSelect >= static_cast<int>(m_SelectIndexMinMax.size())) {
        return 0;
    }
    const eng::Vector2& range = m_SelectIndexMinMax[static_cast<std::size_t>(nSelect)];
    return std::max(1, static_cast<int>(range.y) - static_cast<int>(range.x) + 1);
}

eng::Task NGameBooksRootGuiV2::UpdateGuiCo() {
    eng::GuiTable* table = m_Table.Get();
    if (!m_CardGroupPrefab || !table) {
        co_return;
    }
    // The controls are copied into the statics first, so the lists updated further down find the
    // current order there.
    if (const eng::GuiToggle* highLow = m_ToggleHighLow.Get()) {
        NBookCardListGui::m_IsLow = highLow->Value();
    }
    if (const eng::GuiPopupList* popup = m_PopupSort.Get(); popup && !popup->Value().empty()) {
        const auto& items = popup->Items();
        const auto found = std::find(items.begin(), items.end(), popup->Value());
        NBookCardListGui::m_SelectAbility =
            static_cast<GameSort::SortType>(static_cast<int>(found - items.begin()) + 1);
    }
    bool built = false;
    // A new sort order alone doesn't get in here: the category equals m_LastSelectIndex, and the
    // existing lists are refreshed.
    if (sm_SelectIndex >= 0 && sm_SelectIndex != m_LastSelectIndex && !m_IndexTitle.empty()) {
        // The references are dropped together with the objects they point to, so the refresh loop
        // sees only the new lists.
        m_CardGroupList.clear();
        NUtil::DestroyChildren(&table->Owner());
        // A category without a range entry has no titles: its table stays empty.
        if (GetIdxCount(sm_SelectIndex) > 0) {
            const eng::Vector2& range = m_SelectIndexMinMax[static_cast<std::size_t>(sm_SelectIndex)];
            const int lowest = static_cast<int>(range.x);
            const int highest = static_cast<int>(range.y);
            for (const NBookTitleIndexValue& title : m_IndexTitle) {
                // A title needs both an ID within the range, ends included, and the popup index of
                // this category.
                if (title.m_TitleID < lowest || title.m_TitleID > highest || title.m_PopupIndex != sm_SelectIndex) {
                    continue;
                }
                eng::SceneObject* object = NGuiBase::AddChild(&table->Owner(), *m_CardGroupPrefab, false);
                NBookCardListGui* list = object ? object->GetComponent<NBookCardListGui>() : nullptr;
                if (!list) {
                    continue;
                }
                object->SetName(std::to_string(title.m_TitleID));
                list->m_Title = title.m_TitleNSKey;
                list->m_Index = title.m_TitleID;
                m_CardGroupList.emplace_back(list);
            }
        }
        // Stored before the wait, so an update started in the meantime doesn't build the same
        // category again.
        m_LastSelectIndex = sm_SelectIndex;
        built = true;
        co_await eng::EndOfFrame{};
    }
    for (const auto& held : m_CardGroupList) {
        if (NBookCardListGui* list = held.Get()) {
            list->UpdateGui();
        }
    }
    // A mere refresh ends here and leaves the scroll position as it is.
    if (!built) {
        co_return;
    }
    table->Reposition();
    co_await eng::EndOfFrame{};
    // The remembered position is applied after the layout and one more frame end. At 0, or without
    // a bar, the view is reset instead.
    if (eng::GuiProgressBar* bar = m_ScrollBar.Get(); bar && sm_LastSelectVertical > 0.0f) {
        bar->SetValue(sm_LastSelectVertical);
    } else if (eng::GuiScrollView* view = m_ScrollView.Get()) {
        view->ResetPosition();
    }
}

// Updates the lists found under the table and leaves category, sorting and scroll alone.
void NGameBooksRootGuiV2::UpdateExistCard() {
    if (!m_Table) {
        return;
    }
    for (NBookCardListGui* list : m_Table->Owner().GetComponentsInChildren<NBookCardListGui>()) {
        list->UpdateExistCard();
    }
}

void NGameBooksRootGuiV2::OnClick_PrepStage() {
    // OnDestroy reads this flag, so it is set before the stage change begins.
    m_ExistBooks = true;
    if (NGameBooksManager* manager = NGameBooksManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}
