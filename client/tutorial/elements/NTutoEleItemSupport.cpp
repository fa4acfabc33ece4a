/*
 * Gives the item lessons small lookups that accept missing objects and answer with null or do
 * nothing. Callers can therefore nest them without tests of their own, as in placing a slot on
 * FirstGridChild of a panel that may not exist.
 */
#include "client/tutorial/elements/NTutoEleItemSupport.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/model/items/NItemInstance.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/elements/NTutoEleHeroSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"

#include <utility>

namespace tutoele {

void PlaceAt(eng::SceneObject* highlight, const eng::SceneObject* target) {
    if (highlight && target) {
        highlight->SetPosition(target->Position());
    }
}

eng::SceneObject* FirstGridChild(const NPanelItemInvenGui* panel) {
    const eng::GuiGrid* grid = panel ? panel->m_Grid.Get() : nullptr;
    // The count is tested first, so GetChild(0) is never asked of an empty grid.
    return grid && grid->Owner().ChildCount() > 0 ? grid->Owner().GetChild(0) : nullptr;
}

NPanelItemInfoDlgGui* OpenItemInfoDlg() {
    // The registered instance is of the base dialog type, so another kind of item dialog, like
    // none at all, gives null here.
    return dynamic_cast<NPanelItemInfoDlgGui*>(NPanelItemInfoBaseGui::sm_Instance.Get());
}

NUpdateItemInfo* PointerItemSlot(const NTutoElementGui& element) {
    eng::SceneObject* pointer = element.m_BtnNextObj.Get();
    return pointer ? pointer->GetComponentInChildren<NUpdateItemInfo>(true) : nullptr;
}

// Makes a new record at each call; callers that need the same one again must keep it.
std::shared_ptr<NItemInstance> DisplayItem(int itemIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    auto row = data ? std::shared_ptr<const NItemData>(data->FindItemData(itemIndex)) : nullptr;
    return row ? std::make_shared<NItemInstance>(std::move(row)) : nullptr;
}

}  // namespace tutoele
