/*
 * Fills one grade's grid of item slots and defines the order they stand in. UpdateGui clears the
 * cells, gathers matching rows when the type has changed, sorts them through SortRows and creates
 * a slot per row. Compare reads the static stat and direction, so a change there shows in a list
 * at its next UpdateGui.
 */
#include "client/items/crafting/catalogue/NItemListGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NBuffType.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

namespace item_catalogue {

// Sorts without a stat, such as None and Grade, give no value; Compare handles those two by grade
// and leaves others to TieBreak.
std::optional<NBuffType> StatOf(GameSort::SortType sort) {
    using S = GameSort::SortType;
    switch (sort) {
        case S::Attack:
            return NBuffType::AD;
        case S::Magic:
            return NBuffType::AP;
        case S::Defence:
            return NBuffType::Armor;
        case S::Regist:
            return NBuffType::Resist;
        case S::Life:
            return NBuffType::Life;
        case S::Mana:
            return NBuffType::Mana;
        case S::Critical:
            return NBuffType::CriticalChance;
        default:
            return std::nullopt;
    }
}

// Higher grade, lower type, lower job: -1, 0 or 1, whatever the direction.
int TieBreak(const NItemData& a, const NItemData& b) {
    if (a.m_ItemGrade != b.m_ItemGrade) {
        return a.m_ItemGrade > b.m_ItemGrade ? -1 : 1;
    }
    if (a.m_ItemType != b.m_ItemType) {
        return a.m_ItemType < b.m_ItemType ? -1 : 1;
    }
    if (a.m_JobType != b.m_JobType) {
        return a.m_JobType < b.m_JobType ? -1 : 1;
    }
    return 0;
}

int Compare(const NItemData& a, const NItemData& b) {
    const GameSort::SortType sort = NItemListGui::m_SelectAbility;
    const bool low = NItemListGui::m_IsLow;
    float left = 0.0f;
    float right = 0.0f;
    if (sort == GameSort::SortType::None || sort == GameSort::SortType::Grade) {
        left = a.m_ItemGrade;
        right = b.m_ItemGrade;
    } else if (const std::optional<NBuffType> stat = StatOf(sort)) {
        left = NItemCombineListGui::ItemBuffSum(&a, *stat);
        right = NItemCombineListGui::ItemBuffSum(&b, *stat);
    }
    if (left != right) {
        // With 30 against 20, descending gives true != false, so -1 and a goes first; ascending
        // gives true != true, so 1 and a goes after.
        return (left > right) != low ? -1 : 1;
    }
    return TieBreak(a, b);
}

}  // namespace item_catalogue

void NItemListGui::SortRows(std::vector<std::shared_ptr<const NItemData>>& rows) {
    // Only a negative result puts a before b, so rows that tie fully keep their earlier order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a && b && item_catalogue::Compare(*a, *b) < 0;
    });
}

std::string NItemListGui::GetItemGroupTitle() const {
    // Shown as they stand: these titles have no terms.
    static const std::array<const char*, 6> kTitles = {"일반", "고급", "희귀", "영웅", "전설", "신화"};
    return m_Grade >= 1 && m_Grade <= 6 ? kTitles[static_cast<std::size_t>(m_Grade - 1)] : "";
}

void NItemListGui::UpdateGui() {
    if (eng::GuiLabel* title = m_txListTitle.Get()) {
        title->SetText(GetItemGroupTitle());
    }
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_ItemPrefab) {
        return;
    }
    eng::SceneObject& cells = grid->Owner();
    while (cells.ChildCount() > 0) {
        eng::World::DestroyImmediate(cells.GetChild(cells.ChildCount() - 1));
    }
    // Only the type is compared, so m_Grade has to be set before the first fill, as the catalogue
    // view does.
    if (m_Type != m_LastType) {
        m_List.clear();
        std::unordered_set<int> families;
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            for (const auto& [index, row] : data->DATA_ITEM_MAP()) {
                // The family is inserted last, after type and grade have matched; otherwise a row
                // of another grade could claim the key and hide this one's. Of two matching rows
                // with key 12, the first met stays.
                if (row && row->m_ItemType == m_Type && row->m_ItemGrade == m_Grade &&
                    families.insert(row->m_MaterialKey).second) {
                    m_List.push_back(row);
                }
            }
        }
        m_LastType = m_Type;
    }
    if (m_List.empty()) {
        eng::World::Destroy(&Owner());
        return;
    }
    // Sorted on each refill, even when the rows were kept, because the shared stat or direction
    // may have changed.
    SortRows(m_List);
    for (const auto& row : m_List) {
        eng::SceneObject* slot = m_ItemPrefab->Instantiate(&cells);
        slot->SetActive(true);
        if (NUpdateItemInfo* info = slot->GetComponent<NUpdateItemInfo>()) {
            info->SetItem_Data(row);
        }
    }
    grid->Reposition();
}
