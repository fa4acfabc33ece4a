/*
 * Keeps a pointer object on the grid slot that holds a given item. Update searches the live grid
 * each frame, so the pointer follows the slot when the grid moves, while the item is copied to the
 * mirror slot only on the first find.
 */
#include "client/items/screens/NItemPositionGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"

void NItemPositionGui::Start() {
    if (NUpdateItemInfo* mirror = m_FindUpdateItemInfo.Get()) {
        mirror->InitItemInfo();
    }
}

void NItemPositionGui::Update() {
    NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get();
    if (!grid || !grid->m_Grid) {
        return;
    }
    // The shown slots in grid order; the first of the followed item index is the one pointed at.
    for (NUpdateItemInfo* slot : grid->Slots()) {
        const auto& item = slot->Item_Inst();
        // The mirror comes to show the followed item itself, so it must not be taken for a match.
        if (slot == m_FindUpdateItemInfo.Get() || !item || !item->ItemData() ||
            item->ItemData()->m_ItemIndex != m_FindItemIndex) {
            continue;
        }
        Owner().SetPosition(slot->Owner().Position());
        if (!m_UpdateFlag) {
            if (NUpdateItemInfo* mirror = m_FindUpdateItemInfo.Get()) {
                mirror->SetItem_Inst(item);
            }
            m_UpdateFlag = true;
        }
        // Stops at the first match. When no slot matches, the loop runs out and the pointer stays
        // at its last position.
        return;
    }
}
