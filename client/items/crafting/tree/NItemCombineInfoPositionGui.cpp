/*
 * Keeps an object on the position of the grid entry that shows one chosen recipe, and clears the
 * slots of both position types on start. Every frame the follower searches the live tree's grid by
 * recipe index and copies the matching entry's position. The first match also fills its own slot
 * from the data manager.
 */
#include "client/items/crafting/tree/NItemCombineInfoPositionGui.h"

#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"
#include "client/items/crafting/tree/NItemCombineInfo.h"
#include "client/items/crafting/tree/NItemCombineMtrlInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"

void NItemCombineInfoPositionGui::Start() {
    if (NItemCombineInfo* info = m_FindItemCombineInfo.Get()) {
        info->SetItemCombineData(nullptr);
        info->InitItemInfo();
    }
}

void NItemCombineInfoPositionGui::Update() {
    NItemCombineFrame* frame = NItemCombineFrame::sm_Instance.Get();
    eng::GuiGrid* grid = frame ? frame->m_CombineGrid.Get() : nullptr;
    if (!grid) {
        return;
    }
    eng::SceneObject& entries = grid->Owner();
    for (int i = 0; i < entries.ChildCount(); ++i) {
        const NItemCombineInfo* entry = entries.GetChild(i)->GetComponent<NItemCombineInfo>();
        // Entries without a recipe are passed over before the index is read; the first match ends
        // the search, so of two entries with the same recipe the earlier is followed.
        if (!entry || !entry->ItemCombineData() ||
            entry->ItemCombineData()->m_ItemCombineIndex != m_FindItemCombineIndex) {
            continue;
        }
        Owner().SetPosition(entry->Owner().Position());
        // The flag is set before the lookup, so the fill is tried once while the position keeps
        // being copied every frame.
        if (!m_UpdateFlag) {
            m_UpdateFlag = true;
            NItemCombineInfo* own = m_FindItemCombineInfo.Get();
            NDataManager* data = NDataManager::sm_Instance.Get();
            if (own && data) {
                const std::shared_ptr<const NItemCombineData> recipe = data->FindItemCombineDataMap(m_FindItemCombineIndex);
                own->SetItemCombineData(recipe);
                if (recipe) {
                    own->SetItem_Data(recipe->m_ItemData);
                }
            }
        }
        return;
    }
}

void NItemCombineMtrlInfoPositionGui::Start() {
    if (NItemCombineMtrlInfo* info = m_FindItemCombineMtrlInfo.Get()) {
        info->SetItemCombineData(nullptr);
        info->InitItemInfo();
    }
}
