#pragma once

namespace eng {

class Collider;

// A component on either object of a trigger pair hears of it after the fixed step: enter once when the
// two begin to overlap, exit once when they stop.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace eng
