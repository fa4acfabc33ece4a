/*
 * Declares the state colours of a tinted widget and the hooks that subclasses use to refine them.
 * Events arrive through the listener methods, pass the IsInteractive check and end in SetState.
 * Calling SetState directly skips that check, which is how a disabled widget can still be given
 * its Disabled look.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiEventListener.h"
#include "engine/math/Color.h"

namespace eng {

class GuiWidget;

// Tints a target widget by state: normal (the default colour), hover, pressed, disabled.
class GuiButtonColor : public Component, public GuiEventListener {
public:
    // GuiButton indexes its sprite names by these values, so the order must match its array.
    enum class State { Normal, Hover, Pressed, Disabled };

    // The widget tinted; the widget on this object by default.
    GuiWidget* TweenTarget() const;
    void SetTweenTarget(GuiWidget* widget) { m_Target = widget; }
    const Color& DefaultColor() const { return m_Default; }
    void SetDefaultColor(const Color& color);
    Color HoverColor() const { return m_Hover; }
    // Only stores the colour, like the pressed and disabled setters; it shows at the next
    // SetState.
    void SetHoverColor(const Color& color) { m_Hover = color; }
    Color PressedColor() const { return m_Pressed; }
    void SetPressedColor(const Color& color) { m_Pressed = color; }
    Color DisabledColor() const { return m_Disabled; }
    void SetDisabledColor(const Color& color) { m_Disabled = color; }
    State GetState() const { return m_State; }
    virtual void SetState(State state);
    Color ColorOf(State state) const;

    void Awake() override;
    void OnPress(bool pressed) override;
    void OnHover(bool hovered) override;

protected:
    virtual bool IsInteractive() const { return true; }

private:
    Ref<GuiWidget> m_Target;
    Color m_Default = Color::White();
    Color m_Hover{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    Color m_Pressed{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
    Color m_Disabled = Color::Gray();
    State m_State = State::Normal;
    // Set by SetDefaultColor, so that Awake does not replace a given colour with the widget's own.
    bool m_DefaultSet = false;
};

}  // namespace eng
