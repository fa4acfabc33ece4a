/*
 * Draws one node of the recipe tree: its count text, its connecting lines and the tap that selects
 * its sub-recipe. The count is read from the inventory again on every update, whereas the lines
 * change only when UpdateLinkSprite is called. That call walks down through the tables, so calling
 * it on the root covers the whole tree.
 */
#include "client/items/crafting/tree/NItemCombineMaterialGui.h"

#include "client/data/NItemData.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

void NItemCombineMaterialGui::Start() {
    if (eng::GuiSprite* select = m_SelectMaterial.Get()) {
        select->Owner().SetActive(false);
    }
}

void NItemCombineMaterialGui::Update() {
    if (eng::GuiLabel* label = m_ItemCount.Get()) {
        label->SetText(CountText());
    }
}

std::string NItemCombineMaterialGui::CountText() const {
    int owned = 0;
    int needed = 0;
    if (const MaterialRecord* record = m_ItemCombineMatData.get()) {
        // A count below 1 is raised to 1, so 3 owned pieces against a count of 0 read "3/1"; a
        // node without a record reads "0/0".
        needed = std::max(record->m_MaterialItemCount, 1);
        if (record->m_MaterialItemData) {
            owned = NItemInven::Instance().GetItemInstCountByMtrl(record->m_MaterialItemData->m_MaterialKey, 0);
        }
    }
    return std::to_string(owned) + "/" + std::to_string(needed);
}

void NItemCombineMaterialGui::UpdateLinkSprite() {
    eng::GuiTable* table = m_Table.Get();
    if (!table) {
        return;
    }
    const std::vector<eng::SceneObject*> children = table->GetChildList();
    // Both limits start at the far ends of the float range, so the first child replaces both.
    // lowest() is needed because min() is the smallest positive float and would win over children
    // left of zero.
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();
    bool any = false;
    for (eng::SceneObject* child : children) {
        NItemCombineMaterialGui* node = child->GetComponent<NItemCombineMaterialGui>();
        if (!node) {
            continue;
        }
        node->UpdateLinkSprite();
        least = std::min(least, child->LocalPosition().x);
        most = std::max(most, child->LocalPosition().x);
        any = true;
    }
    if (!any) {
        for (const auto* line : {&m_SideLink, &m_DnLink}) {
            if (eng::GuiSprite* sprite = line->Get()) {
                sprite->Owner().SetActive(false);
            }
        }
        return;
    }
    if (eng::GuiSprite* side = m_SideLink.Get()) {
        eng::Vector3 at = side->Owner().LocalPosition();
        // Children at x -120, 0 and 120 give a line centred at 0 and 240 wide; a single child
        // gives width 0. The line keeps its own y and z.
        at.x = (least + most) * 0.5f;
        side->Owner().SetLocalPosition(at);
        side->SetWidth(static_cast<int>(std::floor(most - least)));
        side->Owner().SetActive(true);
    }
    if (eng::GuiSprite* down = m_DnLink.Get()) {
        down->Owner().SetActive(true);
    }
}

void NItemCombineMaterialGui::OnClick_SelectItemMaterial() {
    NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get();
    if (make && m_ItemCombineMatData) {
        make->SetCombineData(m_ItemCombineMatData->m_MaterialCombineIndex);
    }
}
