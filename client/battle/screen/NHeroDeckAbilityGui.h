#pragma once

#include "client/base/TroopType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
}

// The troop's total battle ability on the hero and deck screens.
class NHeroDeckAbilityGui : public eng::Component {
    ENG_CLASS(NHeroDeckAbilityGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_DeckTotalPower;

    // The current troop of that type, rated with the hero manager's shown models; "0" without heroes.
    void UpdateHeroDeckAbilityGui(TroopType troopType, bool emotion);
};

ENG_OPERATIONS(NHeroDeckAbilityGui)
