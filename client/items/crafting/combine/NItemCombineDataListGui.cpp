/*
 * Fills the scroll view with rows for the recipes of the combine table. UpdateGui copies the
 * recipes into a vector, since the order is made there and not in the table, sorts them and then
 * adds the rows in that order.
 */
#include "client/items/crafting/combine/NItemCombineDataListGui.h"

#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/tree/NItemCombineInfo.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

void NItemCombineDataListGui::SortRecipes(std::vector<std::shared_ptr<const NItemCombineData>>& recipes) {
    std::stable_sort(recipes.begin(), recipes.end(), [](const auto& a, const auto& b) {
        if (!a || !b) {
            return false;
        }
        const NItemData* left = a->m_ItemData.get();
        const NItemData* right = b->m_ItemData.get();
        if (!left || !right) {
            // A recipe with an item row goes before one without; two without compare equal, which
            // keeps the table's order between them.
            return left && !right;
        }
        if (left->m_ItemGrade != right->m_ItemGrade) {
            // Grade 5 stands before grade 3; type and job are looked at only when the grades are
            // equal.
            return left->m_ItemGrade > right->m_ItemGrade;
        }
        if (left->m_ItemType != right->m_ItemType) {
            return left->m_ItemType < right->m_ItemType;
        }
        return left->m_JobType < right->m_JobType;
    });
}

void NItemCombineDataListGui::UpdateGui() {
    UnActiveChild();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    std::vector<std::shared_ptr<const NItemCombineData>> recipes;
    for (const auto& [id, recipe] : data->DATA_ITEMCOMBINE_MAP()) {
        recipes.push_back(recipe);
    }
    SortRecipes(recipes);
    for (const auto& recipe : recipes) {
        eng::SceneObject* row = AddItem(mChildPrefab, false);
        if (!row) {
            continue;
        }
        row->SetActive(true);
        if (NItemCombineInfo* entry = row->GetComponent<NItemCombineInfo>()) {
            entry->SetItemCombineData(recipe);
            // A null recipe gives the entry a null item.
            entry->SetItem_Data(recipe ? recipe->m_ItemData : nullptr);
        }
    }
    ResetPosition();
}
