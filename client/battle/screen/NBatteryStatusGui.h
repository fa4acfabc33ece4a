#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace eng {
class GuiLabel;
class GuiSlider;
class SceneObject;
}  // namespace eng

// The device's battery charge and charging status.
class NBatteryStatusGui : public eng::Component {
    ENG_CLASS(NBatteryStatusGui, eng::Component)
public:
    eng::Ref<eng::GuiSlider> m_UISlider;
    eng::Ref<eng::GuiLabel> m_BatteryPer;
    // One object per status value: unavailable, charging, discharging, not charging, full.
    std::vector<eng::Ref<eng::SceneObject>> m_BatteryState;

    void Update() override;
};

ENG_OPERATIONS(NBatteryStatusGui)
