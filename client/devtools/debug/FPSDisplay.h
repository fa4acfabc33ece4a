#pragma once

#include "engine/core/Component.h"

// The frame-time overlay: the smoothed game frame time and its frame rate in the top-left corner.
class FPSDisplay : public eng::Component {
    ENG_CLASS(FPSDisplay, eng::Component)
public:
    // The smoothed frame time in seconds.
    float deltaTime = 0.0f;

    void Update() override;
    // Draws the overlay's label (once a frame, after the frame's smoothing).
    void LateUpdate() override;
    void OnGUI();
};

ENG_OPERATIONS(FPSDisplay)
