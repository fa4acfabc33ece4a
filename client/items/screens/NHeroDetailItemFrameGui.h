#pragma once

#include "client/gui/NGuiBase.h"

#include <array>
#include <memory>

class NCardInstance;
class NUpdateItemInfo;

// A hero's equipment frame: one slot per equipment type (weapon to necklace), and the mark that the frame
// may be picked as the hero of a devil-crystal contract.
class NHeroDetailItemFrameGui : public NGuiBase {
    ENG_CLASS(NHeroDetailItemFrameGui, NGuiBase)
public:
    static constexpr std::size_t kEquipTypes = 6;

    std::shared_ptr<NCardInstance> m_CardInst;
    // Slot i shows the worn item of type i + 1; unwired slots are skipped.
    std::array<eng::Ref<NUpdateItemInfo>, kEquipTypes> m_EquipSlots;
    eng::Ref<eng::SceneObject> m_objHeroSelect;

    // Redraws the slots from the hero's worn items.
    void UpdateGui();
    bool HeroSelect() const { return m_HeroSelect; }
    void SetHeroSelect(bool select);

private:
    bool m_HeroSelect = false;
};

ENG_OPERATIONS(NHeroDetailItemFrameGui, ENG_OP(UpdateGui))
