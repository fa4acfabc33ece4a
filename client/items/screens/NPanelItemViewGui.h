#pragma once

#include "client/gui/NGuiBase.h"
#include "client/base/NTroopsNo.h"
#include "engine/core/Task.h"

#include <memory>
#include <vector>

class NItemInstance;
class NItemInvenGui;
class NPanelEquipSelectGui;

namespace eng {
class GuiToggle;
}

// The item screen's troop equipment view: one hero equipment panel per troop slot of the chosen base troop,
// the troop toggles, and the candidate rows that offer the chosen item under the slot it would take.
class NPanelItemViewGui : public NGuiBase {
    ENG_CLASS(NPanelItemViewGui, NGuiBase)
public:
    static inline eng::Ref<NPanelItemViewGui> sm_Instance;
    static constexpr int kTroopCount = 3;

    // Panel k shows the hero placed in troop slot k + 1.
    std::vector<eng::Ref<NItemInvenGui>> m_ItemInvens;
    // One per troop, position 0 for troop 1.
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A troop toggle's change: troop 0 counts as 1; troops past 3 are only logged.
    void OnChange_Troop(int TroopNo);
    // Asks for the troop's worn items when a hero still lacks them (the reply redraws), then shows the troop.
    void UpdateGuiByTroopsInfo();
    // Puts the heroes of that base troop on the panels by their troop slots; the other panels stay empty.
    void UpdatePanelItemView(NTroopsNo troopsNo);
    // Redraws every panel's slots.
    void ReflashPanelItemView();
    eng::Task ReflashPanelItemViewCo();
    void CancleItemEquip() { ClearPanelEquipSelectGuiList(); }
    void ClearPanelEquipSelectGuiList();
    const std::vector<eng::Ref<NPanelEquipSelectGui>>& PanelEquipSelectGuiList() const {
        return m_PanelEquipSelectGuiList;
    }
    // Offers the item under its slot on every panel whose hero may wear it (a charm only where the hero wears
    // an item of its type). No such hero: the refusal box, and false.
    bool TryItemEquip(const std::shared_ptr<NItemInstance>& item);
    // Every panel with a hero turns to hero selection. None: the refusal box, and false.
    bool OpenHeroSelected();
    void CloseHeroSelected();
    int RestoreTroopNo() const { return m_RestoreTroopNo; }

private:
    std::vector<eng::Ref<NPanelEquipSelectGui>> m_PanelEquipSelectGuiList;
    int m_RestoreTroopNo = 1;
};

ENG_OPERATIONS(NPanelItemViewGui, ENG_OP(UpdateGuiByTroopsInfo), ENG_OP(ReflashPanelItemView),
               ENG_OP(CancleItemEquip), ENG_OP(CloseHeroSelected))
