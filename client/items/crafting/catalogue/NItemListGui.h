#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/GameSort.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NItemData;
namespace eng {
class GuiGrid;
class GuiLabel;
}  // namespace eng

// One grade's list of the item catalogue: every item row of one type and grade (one row per material
// family), sorted by the shared stat and direction, one item slot a row.
class NItemListGui : public NGuiBase {
    ENG_CLASS(NItemListGui, NGuiBase)
public:
    // Shared by every list: ascending, and the stat sorted by.
    static inline bool m_IsLow = false;
    static inline GameSort::SortType m_SelectAbility = GameSort::SortType::None;

    std::string m_Title;
    NItemType m_Type = NItemType::None;
    int m_Grade = 1;
    eng::Ref<eng::GuiLabel> m_txListTitle;
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_ItemPrefab;
    NItemType m_LastType = NItemType::None;
    std::vector<std::shared_ptr<const NItemData>> m_List;

    // Refills the slots; the rows are gathered again only when the type changed. A list with no rows removes
    // its own object.
    void UpdateGui();
    // The grade's fixed title; empty outside grades 1 to 6.
    std::string GetItemGroupTitle() const;
    // The list's order under the shared sort (a stable sort).
    static void SortRows(std::vector<std::shared_ptr<const NItemData>>& rows);
};

ENG_OPERATIONS(NItemListGui, ENG_OP(UpdateGui))
