#pragma once

namespace eng {

class Collider;

// A component on either object of a pair of solid colliders, one of them a dynamic rigid body, hears after
// the fixed step that they began to touch (enter) or stopped (exit). Pairs report in the order of their
// colliders' ids; within a pair the object of the older collider hears first.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
};

}  // namespace eng
