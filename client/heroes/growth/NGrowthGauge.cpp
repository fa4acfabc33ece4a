/*
 * Moves a level gauge frame by frame and works out the speed for a presentation. Step changes the
 * caller's level and position in place, so the same two variables must be passed on each frame.
 */
#include "client/heroes/growth/NGrowthGauge.h"

#include <algorithm>

std::optional<float> NGrowthGauge::Step(int& fromLevel, float& curPos, int toLevel, float toPos, float step,
                                        int maxLevel) {
    if (IsSlideComplete(fromLevel, curPos, toLevel, toPos)) {
        return std::nullopt;
    }
    const bool up = fromLevel < toLevel || (fromLevel == toLevel && curPos < toPos);
    bool full = false;
    if (up) {
        curPos += step;
        // One step of look-ahead: the gauge lands on its target rather than passing it.
        if (fromLevel == toLevel && curPos + step >= toPos) {
            curPos = toPos;
            full = fromLevel == maxLevel;
        } else if (curPos >= 1.0f) {
            // Whatever passes 1 is dropped: from level 2 at 0.95, a step of 0.1 gives level 3 at
            // 0.
            fromLevel = std::clamp(fromLevel + 1, 0, std::max(maxLevel, 0));
            curPos = 0.0f;
            full = fromLevel == maxLevel;
        }
    } else {
        curPos -= step;
        if (fromLevel == toLevel && curPos - step <= toPos) {
            curPos = toPos;
        } else if (curPos <= 0.0f) {
            // Never below the level it moves to.
            fromLevel = std::clamp(fromLevel - 1, std::min(toLevel, maxLevel), std::max(maxLevel, toLevel));
            curPos = 1.0f;
        }
    }
    // A full bar is only the value shown; curPos keeps the real position.
    return full ? 1.0f : curPos;
}

float NGrowthGauge::PresentSpeed(int fromLevel, float curPos, int toLevel, float toPos, float sliderTime,
                                 float minSpeed) {
    const float distance =
        (static_cast<float>(toLevel) + toPos) - (static_cast<float>(fromLevel) + curPos);
    // One level in 2 seconds gives 0.5. A target behind the start gives a negative speed, so
    // minSpeed is returned.
    const float speed = distance / sliderTime;
    return speed > minSpeed ? speed : minSpeed;
}
