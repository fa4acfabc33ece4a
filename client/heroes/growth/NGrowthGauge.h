#pragma once

#include <optional>

// The level gauge of the growth screens (enhance, level-up, potential, successor). A position is a level and
// the fraction (0..1) of the way to the next one; speeds are in levels per second of game time. The gauge
// runs level by level: each crossed level fills its bar, wraps it to 0 and shows the next level, and the top
// level shows a full bar at the moment it is reached. The screens keep their own fields and call these.
struct NGrowthGauge {
    // The slowest a presentation moves the gauge for one material, levels per second.
    static constexpr float kMinPresentSpeed = 0.05f;

    static bool IsSlideComplete(int fromLevel, float curPos, int toLevel, float toPos) {
        return fromLevel == toLevel && curPos == toPos;
    }

    // One frame of the gauge standing at (fromLevel, curPos) moving `step` levels toward (toLevel, toPos);
    // maxLevel is the screen's top level. Gives the value the bars show (1 when the move reached the top
    // level this frame, else the fraction), or nothing when the gauge already stood at its target.
    static std::optional<float> Step(int& fromLevel, float& curPos, int toLevel, float toPos, float step,
                                     int maxLevel);

    // The speed that covers the way from (fromLevel, curPos) to (toLevel, toPos) in sliderTime seconds, raised
    // to minSpeed when it is not above it (a material worth almost nothing still moves visibly).
    static float PresentSpeed(int fromLevel, float curPos, int toLevel, float toPos, float sliderTime,
                              float minSpeed = kMinPresentSpeed);
};
