#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace eng {
class GuiSprite;
}

// One formation panel of the automatic deck builder: a role icon per deck slot, in slot order.
class NAutoDeckTroop : public eng::Component {
    ENG_CLASS(NAutoDeckTroop, eng::Component)
public:
    std::vector<eng::Ref<eng::GuiSprite>> m_SpRol;
};

ENG_OPERATIONS(NAutoDeckTroop)
