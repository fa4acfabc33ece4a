#pragma once

#include "engine/math/Vector.h"

namespace eng {

class SceneObject;

// What a gesture event carries.
struct Gesture {
    int fingerIndex = 0;
    int touchCount = 1;
    // Screen pixels: where the finger (or the two fingers' midpoint) is, where it started, and the move
    // since the last event.
    Vector2 position{0.0f};
    Vector2 startPosition{0.0f};
    Vector2 deltaPosition{0.0f};
    // Seconds of real time since the gesture began.
    float actionTime = 0.0f;
    // The object the touch picked when it began (through the recogniser's picker), or null.
    SceneObject* pickedObject = nullptr;
    // Whether the GUI covered the touch when it began.
    bool isOverGui = false;
    // Pinch: the change of the distance between the fingers since the last event (always positive).
    float deltaPinch = 0.0f;
    // Twist: the change of the fingers' angle in degrees since the last event (counter-clockwise positive).
    float twistAngle = 0.0f;
};

}  // namespace eng
