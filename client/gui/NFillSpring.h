#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiSprite;
}

// A bar that jumps up at once but drains down at a fixed speed of game time; the optional second bar
// shows the new value at once. Once drawn at its target the spring leaves the frame steps until the next
// SetFillAmount, so bind its bars before its first frame.
class NFillSpring : public eng::Component {
    ENG_CLASS(NFillSpring, eng::Component)
public:
    float m_FillSpeed = 0.1f;
    float m_TarAmount = 0.0f;
    float m_CurAmount = 0.0f;
    eng::Ref<eng::GuiSprite> m_SelfdBar;
    eng::Ref<eng::GuiSprite> m_ChildBar;

    // The target, clamped to 0..1.
    void SetFillAmount(float amount);

    void Update() override;
};

ENG_OPERATIONS(NFillSpring)
