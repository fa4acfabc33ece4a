#pragma once

#include "engine/gui/GuiEventListener.h"
#include "engine/gui/GuiProgressBar.h"

namespace eng {

// A progress bar the finger sets: a press or a drag on the bar (the widget with the collider on its
// object) moves the value to the touch's place along the bar. The thumb follows the value; it takes no
// touches of its own.
class GuiSlider : public GuiProgressBar, public GuiEventListener {
public:
    void OnPress(bool pressed) override;
    void OnDrag(const Vector2& delta) override;

    // The value at a screen point, through the camera of the bar's layer (the current value when the
    // point cannot be mapped).
    float ScreenToValue(const Vector2& screenPoint) const;

    const char* DumpKind() const override { return "slider"; }
};

}  // namespace eng
