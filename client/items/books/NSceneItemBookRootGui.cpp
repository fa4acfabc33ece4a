/*
 * Turns the tab that is on into the item type of the list panel, and passes a picked slot on to
 * that panel. A tab's report enters at OnChange_Category, which keeps the index in
 * sm_LastSelected; UpdateItemDataSort then reads that index, sets the list's type and redraws it.
 */
#include "client/items/books/NSceneItemBookRootGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/items/books/NItemBookListGui.h"
#include "client/items/books/NItemBookManager.h"
#include "engine/gui/GuiToggle.h"

#include <array>

// The order of the table is the order of the tabs: index 0 gives Weapon, 6 gives DevilCrystal, and
// -1 or 7 gives no type.
std::optional<NItemType> NSceneItemBookRootGui::CategoryType(int index) {
    static constexpr std::array<NItemType, 7> kTypes = {NItemType::Weapon, NItemType::Armor,
                                                        NItemType::Gloves, NItemType::Shose,
                                                        NItemType::Ring,   NItemType::Necklace,
                                                        NItemType::DevilCrystal};
    if (index < 0 || index >= static_cast<int>(kTypes.size())) {
        return std::nullopt;
    }
    return kTypes[static_cast<std::size_t>(index)];
}

void NSceneItemBookRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemBookRootGui>(this);
}

void NSceneItemBookRootGui::Start() {
    NSceneRootGuiBase::Start();
    UpdateItemSelect(nullptr);
    // Our tabs do not report their state when the screen opens: the tab that is on (the first when none
    // is) reports it here, which draws the first list.
    for (std::size_t i = 0; i < m_tgCategory.size(); ++i) {
        // Only the first tab found on is reported, and the return keeps the fallback below from
        // switching on another.
        if (const eng::GuiToggle* tab = m_tgCategory[i].Get(); tab && tab->Value()) {
            OnChange_Category(static_cast<int>(i));
            return;
        }
    }
    if (!m_tgCategory.empty()) {
        if (eng::GuiToggle* first = m_tgCategory.front().Get()) {
            first->Set(true);
        }
    }
}

void NSceneItemBookRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneItemBookRootGui::OnChange_Category(int index) {
    // sm_LastSelected starts at -1, so the first valid index gets through; a repeat of the listed
    // tab is dropped and does not redraw.
    if (index < 0 || index >= static_cast<int>(m_tgCategory.size()) || index == sm_LastSelected) {
        return;
    }
    const eng::GuiToggle* tab = m_tgCategory[static_cast<std::size_t>(index)].Get();
    // A tab that reports being switched off stops here, so only the tab now on changes the list.
    if (!tab || !tab->Value()) {
        return;
    }
    sm_LastSelected = index;
    UpdateItemDataSort();
}

void NSceneItemBookRootGui::UpdateItemDataSort() {
    NItemBookListGui* list = m_ListGui.Get();
    if (!list) {
        return;
    }
    // With an index that has no type the list keeps the type it had, but is still redrawn.
    if (const std::optional<NItemType> type = CategoryType(sm_LastSelected)) {
        list->m_Type = *type;
    }
    list->UpdateGui();
}

void NSceneItemBookRootGui::UpdateItemSelect(NUpdateItemInfo* itemInfo) {
    if (!itemInfo) {
        return;
    }
    // A slot without an item row leaves the earlier selection in place; the slot itself still goes
    // to the list panel.
    if (itemInfo->Item_Data()) {
        m_SelectedItem = itemInfo->Item_Data();
    }
    if (NItemBookListGui* list = m_ListGui.Get()) {
        list->UpdateItemSelect(itemInfo);
    }
}

void NSceneItemBookRootGui::OnClick_PrepStage() {
    if (NItemBookManager* manager = NItemBookManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

void NSceneItemBookRootGui::SetPopupList(int) {}
