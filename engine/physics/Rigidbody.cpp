/*
 * Holds a body's settings and passes the rest to the physics backend. Changing the mass, gravity
 * or kinematic setting rebuilds the object's colliders, but only if the value differs and the
 * component is active. OnEnable rebuilds regardless, so it covers values set while disabled.
 * Position and velocity are asked of the backend on each call, not cached here.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsBackend.h"

#include <cmath>

namespace eng {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    if (m_Mass != mass) {
        m_Mass = mass;
        if (IsActiveAndEnabled()) {
            PhysicsBackend::RebuildBodies(*this);
        }
    }
}

void Rigidbody::SetUseGravity(bool gravity) {
    if (m_UseGravity != gravity) {
        m_UseGravity = gravity;
        if (IsActiveAndEnabled()) {
            PhysicsBackend::RebuildBodies(*this);
        }
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (m_IsKinematic != kinematic) {
        m_IsKinematic = kinematic;
        if (IsActiveAndEnabled()) {
            PhysicsBackend::RebuildBodies(*this);
        }
    }
}

Vector3 Rigidbody::Position() const {
    Vector3 position{0.0f};
    if (PhysicsBackend::BodyPosition(*this, position)) {
        return position;
    }
    // No body simulates this one: use the object's position, or zero when there is no owner.
    return OwnerIfAttached() ? Owner().Position() : position;
}

Vector3 Rigidbody::Velocity() const {
    Vector3 velocity{0.0f};
    // Writes nothing when there is no simulated body, so the zero above is the answer then.
    PhysicsBackend::BodyVelocity(*this, velocity);
    return velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    PhysicsBackend::SetBodyVelocity(*this, velocity);
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Only recorded here; another call before the pending move is cleared replaces it.
    m_Move = position;
    m_HasMove = true;
}

bool Rigidbody::IsSleeping() const {
    return PhysicsBackend::BodySleeping(*this);
}

void Rigidbody::WakeUp() {
    PhysicsBackend::WakeBody(*this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    PhysicsBackend::PushBody(*this, force, mode == ForceMode::Impulse);
}

void Rigidbody::AddExplosionForce(float strength, const Vector3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 at = Position();
    const float distance = Magnitude(at - centre);
    // A radius of zero or less means no limit, and the push then keeps full strength at any
    // distance.
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // Linear, measured from the true centre and not the lowered one: at distance 4 of radius 10, a
    // strength of 50 pushes with 30. At exactly the radius it is 0.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // The push comes from a point below the centre: the modifier lifts what it throws.
    Vector3 direction = at - (centre - Vector3(0.0f, upwardsModifier, 0.0f));
    // A body exactly at the lowered point has no direction to normalise, so it goes straight up.
    direction = SqrMagnitude(direction) > 0.0f ? Normalized(direction) : Vector3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (strength * falloff), mode);
}

void Rigidbody::OnEnable() {
    PhysicsBackend::RebuildBodies(*this);
}

void Rigidbody::OnDisable() {
    PhysicsBackend::RebuildBodies(*this);
}

}  // namespace eng
