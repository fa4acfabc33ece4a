#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// The device's local clock as hour and minute labels ("07", "04"); the server clock plays no part.
class NLocalTimeGui : public eng::Component {
    ENG_CLASS(NLocalTimeGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_lbTimeHour;
    eng::Ref<eng::GuiLabel> m_lbTimeMin;

    void Update() override;
};

ENG_OPERATIONS(NLocalTimeGui)
