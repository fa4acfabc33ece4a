#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Collider;

// A component on either object of a trigger pair hears of it after the fixed step: enter once when the
// two begin to overlap, exit once when they stop. Pairs of objects that carry no listener are not followed
// at all: an object that gains one hears enter, at the next step, for what it already overlaps.
class TriggerListener {
public:
    TriggerListener();
    TriggerListener(const TriggerListener& other);
    TriggerListener& operator=(const TriggerListener&) = default;
    virtual ~TriggerListener();
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // The listeners alive now, in the order they were made.
    static const std::vector<const TriggerListener*>& Live();
    // Rises whenever a listener is made or goes: the trigger step asks again which objects hear.
    static std::uint64_t Generation();
};

}  // namespace eng
