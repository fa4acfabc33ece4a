/*
 * Advances the static clock: BeginFrame moves frame time, while the fixed-step pair moves fixed
 * time and switches what DeltaTime returns.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::SetTimeScale(float scale) {
    sm_TimeScale = std::max(0.0f, scale);
}

void Time::SetFixedDeltaTime(float step) {
    sm_FixedDeltaTime = std::max(0.0001f, step);
}

void Time::BeginFrame(float unscaledDelta) {
    // The clamp also limits unscaled time: with the default maximum, a 0.5 s frame counts as 0.333
    // s, and at scale 0.5 scaled time moves 0.167 s.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, sm_MaximumDeltaTime);
    ++sm_FrameCount;
    sm_UnscaledDeltaTime = unscaledDelta;
    sm_DeltaTime = unscaledDelta * sm_TimeScale;
    sm_UnscaledTime += unscaledDelta;
    sm_Time += sm_DeltaTime;
}

void Time::BeginFixedStep() {
    sm_InFixedStep = true;
    sm_FixedTime += sm_FixedDeltaTime;
}

void Time::EndFixedStep() {
    sm_InFixedStep = false;
}

void Time::Reset() {
    sm_DeltaTime = 0.0f;
    sm_UnscaledDeltaTime = 0.0f;
    sm_TimeScale = 1.0f;
    sm_FrameCount = 0;
    sm_Time = 0.0;
    sm_UnscaledTime = 0.0;
    sm_FixedDeltaTime = 0.02f;
    sm_FixedTime = 0.0;
    sm_InFixedStep = false;
    sm_MaximumDeltaTime = 1.0f / 3.0f;
}

}  // namespace eng
