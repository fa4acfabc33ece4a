#pragma once

#include "engine/math/Vector.h"

#include <string_view>

namespace eng {
class SceneObject;
}

namespace eng::testing {

// Clears the input queue, the GUI camera's touches, hover, selection and handler, the gestures' state and
// the screen size, for a fresh test.
void ResetGui();

// Injects a tap (press and release) at the centre of the widget found by path, through the GUI camera
// that renders its layer, and runs one frame so that it is delivered. False when the object, its widget
// or a camera for its layer is missing.
bool TapWidget(std::string_view path);
// Injects a press, moves in steps and a release along a drag from the widget's centre by the offset
// (screen pixels), one frame per step.
bool DragWidget(std::string_view path, const Vector2& offset, int steps = 4);
// The screen point at the centre of the widget found by path (false when it cannot be seen).
bool WidgetScreenPoint(std::string_view path, Vector2& out);

}  // namespace eng::testing
