/*
 * Maps pointer events to a state and paints the target widget in that state's colour. OnPress and
 * OnHover choose the state, and the virtual SetState stores and paints it, so a subclass can add
 * to each change. The target is looked up on every call, so a replaced or destroyed one needs no
 * cleanup.
 */
#include "engine/gui/GuiButtonColor.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiWidget.h"

namespace eng {

GuiWidget* GuiButtonColor::TweenTarget() const {
    if (GuiWidget* target = m_Target.Get()) {
        return target;
    }
    return Owner().GetComponent<GuiWidget>();
}

void GuiButtonColor::SetDefaultColor(const Color& color) {
    m_Default = color;
    m_DefaultSet = true;
    // Paints again at once, as the current state may be Normal.
    SetState(m_State);
}

void GuiButtonColor::Awake() {
    // The target's colour as built is the default unless one was given.
    if (!m_DefaultSet) {
        if (GuiWidget* target = TweenTarget()) {
            m_Default = target->GetColor();
        }
    }
}

Color GuiButtonColor::ColorOf(State state) const {
    switch (state) {
        case State::Normal:
            return m_Default;
        case State::Hover:
            return m_Hover;
        case State::Pressed:
            return m_Pressed;
        case State::Disabled:
            return m_Disabled;
    }
    // Reached only by a value outside the enum.
    return m_Default;
}

void GuiButtonColor::SetState(State state) {
    m_State = state;
    if (GuiWidget* target = TweenTarget()) {
        target->SetColor(ColorOf(state));
    }
}

void GuiButtonColor::OnPress(bool pressed) {
    if (IsInteractive()) {
        // A release leads to Normal, not Hover, even with the pointer still over the widget.
        SetState(pressed ? State::Pressed : State::Normal);
    }
}

void GuiButtonColor::OnHover(bool hovered) {
    if (IsInteractive()) {
        SetState(hovered ? State::Hover : State::Normal);
    }
}

}  // namespace eng
