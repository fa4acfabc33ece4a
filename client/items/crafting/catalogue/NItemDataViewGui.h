#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/GameSort.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <optional>
#include <vector>

class NItemListGui;
namespace eng {
class GuiPopupList;
class GuiScrollView;
class GuiTable;
class GuiToggle;
}  // namespace eng

// The item catalogue: for the category chosen in its popup, one grade list per grade the item table holds,
// sorted by the stat and direction chosen.
class NItemDataViewGui : public NGuiBase {
    ENG_CLASS(NItemDataViewGui, NGuiBase)
public:
    static inline eng::Ref<NItemDataViewGui> sm_Instance;

    GameSort::SortType m_SelectAbility = GameSort::SortType::None;
    // On: ascending.
    eng::Ref<eng::GuiToggle> m_ToggleHighLow;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiTable> m_Table;
    std::optional<NObjectTemplate> m_ChildPrefab;
    // Entries 0 to 6 stand for the seven categories; the sort entries stand in sort order from Grade.
    eng::Ref<eng::GuiPopupList> m_PopupMain;
    eng::Ref<eng::GuiPopupList> m_PopupSort;
    NItemType m_ViewType = NItemType::None;
    int m_LastIndex = -1;
    std::vector<eng::Ref<NItemListGui>> m_itemLists;

    void Start() override;
    void OnDestroy() override;

    // The category of a popup or screen index 0 to 6 (the necklace before the ring); none for another.
    static std::optional<NItemType> CategoryOf(int index);

    void UpdateGui();
    eng::Task UpdateGuiCo();
};

ENG_OPERATIONS(NItemDataViewGui, ENG_OP(UpdateGui))
