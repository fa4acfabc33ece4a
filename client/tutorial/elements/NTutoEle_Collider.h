#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiEventListener.h"

namespace eng {
class GuiWidget;
}
class NTutoElementGui;

// A drag target of a tutorial step: a unit dragged and released over the target area moves the step on.
class NTutoEle_Collider : public eng::Component, public eng::GuiEventListener {
    ENG_CLASS(NTutoEle_Collider, eng::Component)
public:
    eng::Ref<NTutoElementGui> m_TutoElementGui;
    // Its object carries the target's box collider.
    eng::Ref<eng::GuiWidget> m_IntersectGui;
    // Set by the first press; never cleared.
    bool m_Input = false;

    void OnPress(bool isPressed) override;
    void OnDrag(const eng::Vector2& delta) override;

private:
    void EnableAttachment(bool enable);
    bool OverTarget() const;
};

ENG_OPERATIONS(NTutoEle_Collider)
