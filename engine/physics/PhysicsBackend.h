#pragma once

#include "engine/math/Vector.h"

namespace eng {

class CharacterController;
class Collider;

// What colliders and controllers ask of the collision worlds; the Bullet side lives in Physics.cpp.
class PhysicsBackend {
public:
    struct Sweep {
        bool hit = false;
        float distance = 0.0f;
        Vector3 normal{0.0f};
    };

    static void Attach(Collider& collider);
    static void Detach(Collider& collider);
    static void Rebuild(Collider& collider);
    // The controller's capsule swept from its current pose by the offset, against solid colliders that its
    // layer does not ignore.
    static Sweep SweepController(CharacterController& controller, const Vector3& offset);
};

}  // namespace eng
