#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>
#include <vector>

class NItemInstance;
class NHeroDetailItemFrameGui;
class NPanelEquipSelectGui;

// The item screen's hero equipment view: a frame per hero of the selected troop, and the equipment pickers
// that offer the chosen item to the heroes who may wear it.
class NPanelItemViewGui : public NGuiBase {
    ENG_CLASS(NPanelItemViewGui, NGuiBase)
public:
    static inline eng::Ref<NPanelItemViewGui> sm_Instance;

    // The hero frames, filled from the base troop in use; empty frames show no hero.
    std::vector<eng::Ref<NHeroDetailItemFrameGui>> m_HeroFrames;

    void Awake() override;
    void OnDestroy() override;

    // Asks for the troop's worn items when a hero still lacks them (the reply redraws), then redraws.
    void UpdateGuiByTroopsInfo();
    // Gives the frames the troop's heroes and redraws them.
    void ReflashPanelItemView();
    eng::Task ReflashPanelItemViewCo();
    void ClearPanelEquipSelectGuiList();
    const std::vector<eng::Ref<NPanelEquipSelectGui>>& EquipSelectList() const { return m_EquipSelectList; }
    // Offers the item on every frame whose hero may wear it (a charm only where the hero wears an item of
    // its type). None: the refusal box, and false.
    bool TryItemEquip(const std::shared_ptr<NItemInstance>& item);
    // Every frame with a hero turns to hero selection. None: the refusal box, and false.
    bool OpenHeroSelected();

private:
    std::vector<eng::Ref<NPanelEquipSelectGui>> m_EquipSelectList;
};

ENG_OPERATIONS(NPanelItemViewGui, ENG_OP(UpdateGuiByTroopsInfo), ENG_OP(ReflashPanelItemView))
