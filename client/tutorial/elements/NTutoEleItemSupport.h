#pragma once

#include <memory>

class NItemInstance;
class NPanelItemInfoDlgGui;
class NPanelItemInvenGui;
class NTutoElementGui;
class NUpdateItemInfo;
namespace eng {
class SceneObject;
}

// What the item screen elements share: placing their highlights over the screens' controls and finding the
// open item dialog and the grid's first slot.
namespace tutoele {

// Sets the highlight's world position to the target's; nothing without either.
void PlaceAt(eng::SceneObject* highlight, const eng::SceneObject* target);
// The first child of the inventory panel's grid, or null.
eng::SceneObject* FirstGridChild(const NPanelItemInvenGui* panel);
// The open item info dialog when it is the full one (with the equip button), or null.
NPanelItemInfoDlgGui* OpenItemInfoDlg();
// The item slot on the element's next pointer, or null.
NUpdateItemInfo* PointerItemSlot(const NTutoElementGui& element);
// A display record of that item row (never the player's item), or none without the data manager or the row.
std::shared_ptr<NItemInstance> DisplayItem(int itemIndex);

}  // namespace tutoele
