#pragma once

namespace eng {
class Component;
}

// Wakes a resting component (eng::World::RestFrameSteps) at a moment of real time, so that a component whose
// only work between two moments is counting time leaves the frame steps until the moment comes. The moments
// are eng::Time::UnscaledTime values. One frame hook, there only while an alarm is set, looks at the soonest
// alarm at the start of each frame, before the updates: a component woken by it updates in the first frame
// whose time has reached its moment. A woken component finds out for itself what is due; an alarm that rings
// early (a moment moved later) only costs it one update.
class NRealTimeAlarm {
public:
    // Sets the component's alarm to `due`, in place of one it had.
    static void Set(eng::Component& component, double due);
    static void Cancel(const eng::Component& component);
    static bool IsSet(const eng::Component& component);
    // Takes the component out of its per-frame update and sets its alarm to `due`.
    static void RestUntil(eng::Component& component, double due);
    // The number of alarms set; the frame hook is there exactly while it is above 0.
    static int Count();
};

// The next moment of a refresh that comes every so often in real time, for a component that rests on the
// alarm between two refreshes. Its time left stands still while the component is disabled: Pause in
// OnDisable keeps what was left (and cancels the alarm), Resume in OnEnable counts it again from now.
struct NRealTimeCountdown {
    explicit NRealTimeCountdown(double seconds) : left(seconds) {}
    // The moment of the next refresh (unscaled time), while the component is enabled.
    double next = 0.0;
    // What was left of the wait, while the component is disabled.
    double left;

    // The next refresh `seconds` from now; what a disabled component has left stays as it is.
    void Restart(double seconds);
    void Pause(const eng::Component& owner);
    void Resume();
};
