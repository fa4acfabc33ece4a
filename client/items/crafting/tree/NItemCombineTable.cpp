/*
 * Fills a fixed layout of slots from a recipe, starting at the root slot and following each slot's
 * child list. Storing a recipe starts the fill through a task if the table is active. The walk
 * goes down through materials that have a recipe of their own, and the layout, the recipes or the
 * depth limit ends it.
 */
#include "client/items/crafting/tree/NItemCombineTable.h"

#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"
#include "client/items/crafting/tree/NItemCombineMtrlInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void NItemCombineTable::SetItemCombineData(std::shared_ptr<const NItemCombineData> recipe) {
    m_ItemCombineData = std::move(recipe);
    // An inactive table just keeps the recipe; a later call to UpdateItemCombineTable fills the
    // slots from it.
    if (Owner().ActiveInHierarchy()) {
        StartTask(UpdateCo());
    }
}

eng::Task NItemCombineTable::UpdateCo() {
    UpdateItemCombineTable();
    co_return;
}

void NItemCombineTable::UpdateItemCombineTable() {
    if (m_ItemCombineMtrlInfoRoot && m_ItemCombineData) {
        UpdateItemCombineMatrlRecursive(m_ItemCombineMtrlInfoRoot.Get(), m_ItemCombineData);
    }
}

void NItemCombineTable::UpdateItemCombineMatrlRecursive(NItemCombineMtrlInfo* slot,
                                                        const std::shared_ptr<const NItemCombineData>& recipe,
                                                        int depth) {
    if (!slot || !recipe || !recipe->m_ItemData) {
        return;
    }
    // The template's slots end the walk in practice; downloaded recipes that loop would not.
    if (depth > NItemCombineFrame::kMaxRecipeDepth) {
        // The root call has depth 0, so with a limit of 16 up to 17 nested recipes are filled and
        // one at depth 17 is cut.
        eng::Log::Error("NItemCombineTable: recipe {} lies deeper than {} recipes; the table is cut there",
                        recipe->m_ItemCombineIndex, NItemCombineFrame::kMaxRecipeDepth);
        return;
    }
    slot->SetItemCombineData(recipe);
    slot->SetItem_Data(recipe->m_ItemData);
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto& materials = recipe->m_ItemCombineMaterialList;
    for (std::size_t i = 0; i < slot->m_ChildCombineMtrlInfoList.size(); ++i) {
        NItemCombineMtrlInfo* child = slot->m_ChildCombineMtrlInfoList[i].Get();
        // Slot i stands for material i, so a position missing from either list is passed over and
        // the later ones are still tried.
        if (!child || i >= materials.size() || !materials[i]) {
            continue;
        }
        const std::shared_ptr<const NItemCombineData> sub =
            data && materials[i]->m_MaterialCombineIndex >= 1
                ? std::shared_ptr<const NItemCombineData>(data->FindItemCombineDataMap(materials[i]->m_MaterialCombineIndex))
                : nullptr;
        if (sub) {
            UpdateItemCombineMatrlRecursive(child, sub, depth + 1);
        } else {
            // A material with no recipe index, or one the data manager does not find, is shown as
            // a plain item. The recipe is cleared so that the slot keeps none from an earlier
            // fill.
            child->SetItemCombineData(nullptr);
            child->SetItem_Data(materials[i]->m_MaterialItemData);
        }
    }
}
