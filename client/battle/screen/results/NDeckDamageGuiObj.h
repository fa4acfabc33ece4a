#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// One line of a damage log.
class NDeckDamageGuiObj : public eng::Component {
    ENG_CLASS(NDeckDamageGuiObj, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_Log;
};

ENG_OPERATIONS(NDeckDamageGuiObj)
