#pragma once

#include "engine/math/Vector.h"

namespace eng {

class CharacterController;
class Collider;
class Rigidbody;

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
    // The colliders of the rigid body's object are built again (it came, went or changed).
    static void RebuildBodies(Rigidbody& rigid);
    // The simulated body of a rigid body; false (and nothing written) when none simulates it.
    static bool BodyPosition(const Rigidbody& rigid, Vector3& position);
    static bool BodyVelocity(const Rigidbody& rigid, Vector3& velocity);
    static void SetBodyVelocity(Rigidbody& rigid, const Vector3& velocity);
    static bool BodySleeping(const Rigidbody& rigid);
    static void WakeBody(Rigidbody& rigid);
    // Force (over the next step) or impulse (at once) through the centre of mass.
    static void PushBody(Rigidbody& rigid, const Vector3& push, bool impulse);
    // The controller's capsule swept from its current pose by the offset, against solid colliders that its
    // layer does not ignore.
    static Sweep SweepController(CharacterController& controller, const Vector3& offset);
};

}  // namespace eng
