#pragma once

#include <cstdint>

namespace eng {

// The one clock. The application advances it once per frame; everything reads it.
class Time {
public:
    // Scaled time of this frame (the fixed step inside fixed updates). Inline: read by every timer of every
    // unit, every frame.
    static float DeltaTime() { return sm_InFixedStep ? sm_FixedDeltaTime : sm_DeltaTime; }
    static float UnscaledDeltaTime() { return sm_UnscaledDeltaTime; }
    static float TimeScale() { return sm_TimeScale; }
    // 0 stops scaled time: scaled waits and fixed updates pause, real-time waits go on.
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount() { return sm_FrameCount; }
    // Scaled seconds since start.
    static double TimeSinceStart() { return sm_Time; }
    static double UnscaledTime() { return sm_UnscaledTime; }
    static float FixedDeltaTime() { return sm_FixedDeltaTime; }
    static void SetFixedDeltaTime(float step);
    static double FixedTime() { return sm_FixedTime; }
    static bool InFixedTimeStep() { return sm_InFixedStep; }
    // A real frame longer than this counts as this long, so a stall does not flood fixed updates.
    static float MaximumDeltaTime() { return sm_MaximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { sm_MaximumDeltaTime = seconds; }

    // Called by the frame loop only.
    static void BeginFrame(float unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();

private:
    static inline float sm_DeltaTime = 0.0f;
    static inline float sm_UnscaledDeltaTime = 0.0f;
    static inline float sm_TimeScale = 1.0f;
    static inline std::int64_t sm_FrameCount = 0;
    static inline double sm_Time = 0.0;
    static inline double sm_UnscaledTime = 0.0;
    static inline float sm_FixedDeltaTime = 0.02f;
    static inline double sm_FixedTime = 0.0;
    static inline bool sm_InFixedStep = false;
    static inline float sm_MaximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace eng
