#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {

class SceneObject;

// The record of one pointer (a finger, or a mouse button with a negative id) while it is down.
struct GuiTouch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 lastPosition{0.0f};
    Vector2 delta{0.0f};
    Vector2 totalDelta{0.0f};
    // The object under the pointer now, the one pressed, the one being dragged and the last one hovered.
    Ref<SceneObject> current;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    Ref<SceneObject> last;
    bool dragStarted = false;
    double pressTime = 0.0;
};

}  // namespace eng
