/*
 * Keeps delayed calls by operation name in one process-wide list and runs them on game time. The
 * first Schedule adds a frame hook that calls RunDue, and later ones only append to the list.
 * RunDue drops entries whose target has died, takes the due ones out of the list, sorts them and
 * then calls them, so an operation is free to schedule again while the batch runs.
 */
#include "engine/core/Invoker.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace eng {
namespace {

// `target` tells whether the component still lives, while `key` is its bare address, compared for
// identity and not dereferenced.
struct Pending {
    Ref<Component> target;
    const Component* key;
    std::string operation;
    double due;
    std::uint64_t sequence;
};

std::vector<Pending>& Calls() {
    static std::vector<Pending> calls;
    return calls;
}
std::uint64_t sm_Sequence = 0;
bool sm_InvokerHooked = false;

bool Matches(const Pending& call, const Component& target, std::string_view operation, bool all) {
    // The liveness test matters because a new component may be built at a dead one's address;
    // without it, the old entry would pass for the new component's call.
    return call.key == &target && call.target && (all || call.operation == operation);
}

}  // namespace

void Invoker::Schedule(Component& target, std::string_view operation, float delaySeconds) {
    if (!sm_InvokerHooked) {
        sm_InvokerHooked = true;
        Application::AddFrameHook(
            FramePhase::PreLateUpdate, [] { RunDue(); }, FrameOrder::kInvokes);
    }
    // A negative, infinite or NaN delay becomes 0, so the call is due at the next RunDue. A delay
    // of 0.5 given at time 10.0 is due at 10.5 and runs in the first frame at or past it.
    const double delay = std::isfinite(delaySeconds) ? std::max(0.0f, delaySeconds) : 0.0;
    Calls().push_back({Ref<Component>(&target), &target, std::string(operation),
                       Time::TimeSinceStart() + delay, sm_Sequence++});
}

void Invoker::Cancel(const Component& target, std::string_view operation, bool all) {
    auto& calls = Calls();
    std::erase_if(calls, [&](const Pending& call) { return Matches(call, target, operation, all); });
}

bool Invoker::IsPending(const Component& target, std::string_view operation, bool all) {
    const auto& calls = Calls();
    return std::any_of(calls.begin(), calls.end(),
                       [&](const Pending& call) { return Matches(call, target, operation, all); });
}

void Invoker::RunDue() {
    auto& calls = Calls();
    std::erase_if(calls, [](const Pending& call) { return !call.target; });
    const double now = Time::TimeSinceStart();
    std::vector<Pending> due;
    for (const Pending& call : calls) {
        if (call.due <= now) {
            due.push_back(call);
        }
    }
    if (due.empty()) {
        return;
    }
    // Due calls leave the list before they run: an operation may call Schedule, and growing the
    // vector during a walk over it would break the walk.
    std::erase_if(calls, [now](const Pending& call) { return call.due <= now; });
    // Calls due at 2.0 (sequence 7), 1.5 (sequence 9) and 2.0 (sequence 3) run as 9, 3, 7.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (Pending& call : due) {
        // Asked again for each call, since an earlier operation in this batch may have destroyed
        // the target.
        if (Component* target = call.target.Get()) {
            target->CallOperation(call.operation);
        }
    }
}

void Invoker::Clear() {
    Calls().clear();
}

}  // namespace eng
