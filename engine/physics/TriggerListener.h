#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Collider;
class Component;

// A component on either object of a trigger pair hears of it after the fixed step: enter once when the
// two begin to overlap, exit once when they stop. Pairs of objects that carry no listener are not followed
// at all: an object that gains one hears enter, at the next step, for what it already overlaps.
class TriggerListener {
public:
    TriggerListener();
    TriggerListener(const TriggerListener& other);
    // Each listener keeps its own registration and its own component.
    TriggerListener& operator=(const TriggerListener& /*other*/) { return *this; }
    virtual ~TriggerListener();
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // The listeners alive now, in the order they were made.
    static const std::vector<const TriggerListener*>& Live();
    // Rises whenever a listener is made or goes: the trigger step asks again which objects hear.
    static std::uint64_t Generation();

    // The component this listener is part of, or null: cast once, since the trigger step asks for every
    // listener whenever the bodies change. Asked only of a listener whose making has ended.
    const Component* AsComponent() const;

private:
    mutable const Component* m_Component = nullptr;
    mutable bool m_ComponentCast = false;
};

}  // namespace eng
