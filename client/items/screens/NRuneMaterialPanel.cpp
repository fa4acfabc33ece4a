/*
 * Draws the manager's chosen runes into the tab's slots and shows the price that the derived tab
 * gives for the first of them. OnEnable blanks everything and then draws the current choice; the
 * panel keeps no list of its own.
 */
#include "client/items/screens/NRuneMaterialPanel.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/items/screens/NRuneManager.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NRuneMaterialPanel::OnEnable() {
    NGuiBase::OnEnable();
    InitGui();
    UpdateGui();
}

void NRuneMaterialPanel::InitGui() {
    if (NUpdateItemInfo* result = runeRuseltItem.Get()) {
        result->ClearItemInfo();
    }
    for (const eng::Ref<NUpdateItemInfo>& slot : runeMaterials) {
        if (NUpdateItemInfo* item = slot.Get()) {
            item->ClearItemInfo();
        }
    }
    if (eng::GuiLabel* price = m_TxNeedPrice.Get()) {
        price->SetText("0");
    }
}

void NRuneMaterialPanel::UpdateGui() {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    const NRuneManager* manager = NRuneManager::sm_Instance.Get();
    // Static, so that the reference below stays valid and the manager's list need not be copied.
    static const std::vector<std::shared_ptr<NItemInstance>> kNone;
    const std::vector<std::shared_ptr<NItemInstance>>& chosen = manager ? manager->MatItems() : kNone;
    // Every slot is visited: with five slots and two runes chosen, slots 2 to 4 are cleared. Runes
    // beyond the last slot are not drawn.
    for (std::size_t i = 0; i < runeMaterials.size(); ++i) {
        NUpdateItemInfo* slot = runeMaterials[i].Get();
        if (!slot) {
            continue;
        }
        if (i < chosen.size()) {
            slot->SetItem_Inst(chosen[i]);
        } else {
            slot->ClearItemInfo();
        }
        slot->ReflashItem();
    }
    // With nothing chosen the result slot is left alone, so a result shown there outlasts the
    // clearing of the materials.
    if (!chosen.empty()) {
        if (NUpdateItemInfo* result = runeRuseltItem.Get()) {
            result->ClearItemInfo();
        }
    }
    if (eng::GuiLabel* price = m_TxNeedPrice.Get()) {
        price->SetText(chosen.empty() ? "0" : std::to_string(NeedPrice(chosen.front())));
    }
}
