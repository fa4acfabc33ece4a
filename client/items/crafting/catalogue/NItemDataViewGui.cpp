/*
 * Rebuilds and refreshes the catalogue's grade lists from the state of its popups and toggle.
 * UpdateGui starts a task that first writes the direction and stat into NItemListGui's static
 * fields, then compares the main popup's position with m_LastIndex. A changed position replaces
 * the list objects, with one for each grade from 1 to 6 found in the item table; an unchanged one
 * keeps them and just has them sort and refill. The static fields must be written before the lists
 * update, since their sorting reads them.
 */
#include "client/items/crafting/catalogue/NItemDataViewGui.h"

#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/catalogue/NItemListGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace {

// The position of the popup's value among its entries; -1 without a popup or for a value not listed.
int ValuePosition(const eng::GuiPopupList* popup) {
    if (!popup) {
        return -1;
    }
    const auto& items = popup->Items();
    const auto found = std::find(items.begin(), items.end(), popup->Value());
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

void NItemDataViewGui::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NItemDataViewGui>(this);
}

void NItemDataViewGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer instance may have taken the static reference by now, so it is cleared only when it
    // still points here.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::optional<NItemType> NItemDataViewGui::CategoryOf(int index) {
    static const std::array<NItemType, 7> kCategories = {
        NItemType::Weapon,   NItemType::Armor, NItemType::Gloves,  NItemType::Shose,
        NItemType::Necklace, NItemType::Ring,  NItemType::Material};
    if (index < 0 || index >= static_cast<int>(kCategories.size())) {
        return std::nullopt;
    }
    return kCategories[static_cast<std::size_t>(index)];
}

void NItemDataViewGui::UpdateGui() {
    StartTask(UpdateGuiCo());
}

eng::Task NItemDataViewGui::UpdateGuiCo() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        co_return;
    }
    if (const eng::GuiToggle* order = m_ToggleHighLow.Get()) {
        NItemListGui::m_IsLow = order->Value();
    }
    const int index = ValuePosition(m_PopupMain.Get());
    if (const eng::GuiPopupList* sort = m_PopupSort.Get(); sort && !sort->Value().empty()) {
        // The first entry has position 0 and becomes sort value 1; a value missing from the
        // entries gives -1 and so becomes 0.
        NItemListGui::m_SelectAbility = static_cast<GameSort::SortType>(ValuePosition(sort) + 1);
    }
    eng::GuiTable* table = m_Table.Get();
    if (!m_ScrollView || !table || !m_ChildPrefab) {
        co_return;
    }
    // m_LastIndex starts at -1, the same as a popup without a listed value, so the first lists
    // appear once a listed entry is chosen.
    const bool rebuilt = index != m_LastIndex;
    if (rebuilt) {
        if (const std::optional<NItemType> category = CategoryOf(index)) {
            m_ViewType = *category;
        }
        m_LastIndex = index;
        eng::SceneObject& rows = table->Owner();
        // Removal must be immediate: the loop ends only when ChildCount has dropped to zero, and
        // the new lists go under the same parent.
        while (rows.ChildCount() > 0) {
            eng::World::DestroyImmediate(rows.GetChild(rows.ChildCount() - 1));
        }
        // Grades are gathered over the whole table, not the chosen category; a list that then
        // finds no rows removes itself.
        std::set<int> grades;
        for (const auto& [id, row] : data->DATA_ITEM_MAP()) {
            if (row) {
                grades.insert(row->m_ItemGrade);
            }
        }
        for (int grade = 1; grade <= 6; ++grade) {
            if (!grades.count(grade)) {
                continue;
            }
            eng::SceneObject* object = m_ChildPrefab->Instantiate(&rows);
            object->SetName(std::to_string(grade));
            NItemListGui* list = object->GetComponent<NItemListGui>();
            if (!list) {
                continue;
            }
            list->m_Type = m_ViewType;
            list->m_Grade = grade;
            const bool known = std::any_of(m_itemLists.begin(), m_itemLists.end(),
                                           [list](const auto& held) { return held.Get() == list; });
            if (!known) {
                m_itemLists.emplace_back(list);
            }
        }
        co_await eng::EndOfFrame();
    }
    for (const auto& held : m_itemLists) {
        if (NItemListGui* list = held.Get()) {
            list->UpdateGui();
        }
    }
    if (rebuilt) {
        // The task has waited for the end of a frame, so the table is fetched again instead of
        // reusing the pointer from before the wait.
        if (eng::GuiTable* laidOut = m_Table.Get()) {
            laidOut->Reposition();
        }
        if (eng::GuiScrollView* scroll = m_ScrollView.Get()) {
            scroll->ResetPosition();
        }
    }
}
