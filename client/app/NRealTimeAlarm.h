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
