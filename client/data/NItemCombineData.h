#pragma once

#include "client/data/NItemGroup.h"

#include <memory>
#include <vector>

struct NItemData;

// A combine recipe: one item made from materials and gold. A material may be the result of another recipe.
struct NItemCombineData {
    // One material of a recipe.
    struct NItemCombineMaterialData {
        // The recipe that lists this material; it owns the entry, so the pointer lives as long as the entry.
        const NItemCombineData* m_OwnerData = nullptr;
        std::shared_ptr<const NItemData> m_MaterialItemData;
        int m_MaterialItemCount = 0;
        // The recipe that makes this material; 0 when it is not made.
        int m_MaterialCombineIndex = 0;
    };

    int m_ItemCombineIndex = 0;
    bool m_Activity = false;
    int m_SortIndex = 0;
    // The result item; none when the recipe names no item row.
    std::shared_ptr<const NItemData> m_ItemData;
    int m_Price = 0;
    NItemGroup m_TabGroup = NItemGroup::None;
    std::vector<std::shared_ptr<NItemCombineMaterialData>> m_ItemCombineMaterialList;
};
