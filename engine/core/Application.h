#pragma once

#include <cstdint>
#include <functional>

namespace eng {

// Where an engine facility hooks into the frame (input and transfers before the updates, drawing after).
enum class FramePhase { EarlyUpdate, PreLateUpdate, PostLateUpdate, PostFixedUpdate };

// The priority of the thread that loads in the background.
enum class ThreadPriority { Low, BelowNormal, Normal, High };

struct RunOptions {
    // A fixed step repeats exactly from run to run (tests, headless runs); otherwise frames follow the real
    // clock.
    bool fixedStep = true;
    float step = 1.0f / 60.0f;
    // Negative: until Quit.
    std::int64_t frames = -1;
};

// The frame loop. One frame, in order: starts, fixed updates (each step with its task pass and then its
// post-fixed hooks), early hooks, updates,
// task pass (next frame, seconds, conditions), pre-late hooks, late updates, post-late hooks, end-of-frame
// tasks, then deferred destroys and scene loads.
class Application {
public:
    // Runs frames until the count is reached or Quit is called; returns the exit code.
    static int Run(const RunOptions& options);
    static void Step(float unscaledDelta);
    // Ends the loop after this frame; quit events reach the components once.
    static void Quit(int exitCode = 0);
    static bool IsQuitting() { return sm_Quitting; }
    // Sends the quit events (once) without ending a loop, for hosts that stop by frame count.
    static void Shutdown();

    // Frames per second aimed at when running on the real clock; -1 for as fast as possible.
    static int TargetFrameRate() { return sm_TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { sm_TargetFrameRate = framesPerSecond; }

    static ThreadPriority BackgroundLoadingPriority() { return sm_BackgroundLoadingPriority; }
    static void SetBackgroundLoadingPriority(ThreadPriority priority) {
        sm_BackgroundLoadingPriority = priority;
    }

    static bool IsPaused() { return sm_Paused; }
    static void SetPaused(bool paused);
    static bool IsFocused() { return sm_Focused; }
    static void SetFocused(bool focused);

    // Hooks of a phase run by order (FrameOrder), then in the order they were added.
    static int AddFrameHook(FramePhase phase, std::function<void()> hook, int order = 0);
    static void RemoveFrameHook(int id);

    // Back to a fresh start (tests): hooks stay, flags and the fixed-step accumulator clear.
    static void Reset();
    // The fixed steps count afresh from this frame: what a frame carried towards its next fixed step is
    // dropped, so that the frames of what starts now meet their fixed steps whatever ran before.
    static void RestartFixedStep() { sm_FixedAccumulator = 0.0; }

private:
    static void RunHooks(FramePhase phase);

    static inline bool sm_Quitting = false;
    static inline bool sm_QuitSent = false;
    static inline int sm_ExitCode = 0;
    static inline int sm_TargetFrameRate = -1;
    static inline bool sm_Paused = false;
    static inline bool sm_Focused = true;
    static inline ThreadPriority sm_BackgroundLoadingPriority = ThreadPriority::BelowNormal;
    static inline double sm_FixedAccumulator = 0.0;
};

}  // namespace eng
