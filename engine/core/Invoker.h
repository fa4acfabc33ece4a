#pragma once

#include <string_view>

namespace eng {

class Component;

// The calls scheduled by Component::Invoke, run on game time once per frame after the updates: due calls in
// order of their due time, then of scheduling; a call scheduled while they run waits for the next frame.
class Invoker {
public:
    static void Schedule(Component& target, std::string_view operation, float delaySeconds);
    // With `all`, every call of the target; otherwise those of the operation.
    static void Cancel(const Component& target, std::string_view operation, bool all);
    static bool IsPending(const Component& target, std::string_view operation, bool all);
    // Runs the calls that are due (the frame hook).
    static void RunDue();
    static void Clear();
};

}  // namespace eng
