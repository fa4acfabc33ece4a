#include "client/base/NRealTimeAlarm.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

struct Alarm {
    double due = 0.0;
    // The key stays comparable once the component is gone; the reference says whether it is.
    const eng::Component* key = nullptr;
    eng::Ref<eng::Component> target;
};

// Soonest first; alarms of one moment in the order they were set.
std::vector<Alarm> sAlarms;
int sHook = -1;

void RemoveHookWhenIdle() {
    if (sAlarms.empty() && sHook >= 0) {
        eng::Application::RemoveFrameHook(sHook);
        sHook = -1;
    }
}

// Waking only lists the component again (no step of it runs here), so the list is walked in place. A
// component destroyed without a cancel leaves when its moment comes.
[[gnu::noinline]] void WakeDue(double now) {
    std::size_t due = 0;
    while (due < sAlarms.size() && sAlarms[due].due <= now) {
        if (eng::Component* component = sAlarms[due].target.Get()) {
            eng::World::Get().WakeFrameSteps(*component);
        }
        ++due;
    }
    if (due == 0) {
        return;
    }
    sAlarms.erase(sAlarms.begin(), sAlarms.begin() + static_cast<std::ptrdiff_t>(due));
    RemoveHookWhenIdle();
}

// The frame hook: most frames only look at the soonest moment.
void CheckAlarms() {
    const double now = eng::Time::UnscaledTime();
    if (!sAlarms.empty() && sAlarms.front().due > now) {
        return;
    }
    WakeDue(now);
}

}  // namespace

void NRealTimeAlarm::Set(eng::Component& component, double due) {
    std::erase_if(sAlarms, [&component](const Alarm& alarm) { return alarm.key == &component; });
    const auto at = std::upper_bound(sAlarms.begin(), sAlarms.end(), due,
                                     [](double value, const Alarm& alarm) { return value < alarm.due; });
    sAlarms.insert(at, Alarm{due, &component, eng::Ref<eng::Component>(&component)});
    if (sHook < 0) {
        sHook = eng::Application::AddFrameHook(eng::FramePhase::EarlyUpdate, [] { CheckAlarms(); });
    }
}

void NRealTimeAlarm::Cancel(const eng::Component& component) {
    std::erase_if(sAlarms, [&component](const Alarm& alarm) { return alarm.key == &component; });
    RemoveHookWhenIdle();
}

bool NRealTimeAlarm::IsSet(const eng::Component& component) {
    return std::any_of(sAlarms.begin(), sAlarms.end(),
                       [&component](const Alarm& alarm) { return alarm.key == &component && alarm.target; });
}

void NRealTimeAlarm::RestUntil(eng::Component& component, double due) {
    eng::World::Get().RestFrameSteps(component, eng::Component::kUpdate);
    Set(component, due);
}

int NRealTimeAlarm::Count() {
    return static_cast<int>(sAlarms.size());
}

void NRealTimeCountdown::Restart(double seconds) {
    next = eng::Time::UnscaledTime() + seconds;
}

void NRealTimeCountdown::Pause(const eng::Component& owner) {
    left = std::max(0.0, next - eng::Time::UnscaledTime());
    NRealTimeAlarm::Cancel(owner);
}

void NRealTimeCountdown::Resume() {
    next = eng::Time::UnscaledTime() + left;
}
