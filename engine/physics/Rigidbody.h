#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <cstdint>

namespace eng {

enum class ForceMode : std::uint8_t {
    // Spread over the next step (mass × acceleration).
    Force,
    // At once (mass × velocity change).
    Impulse,
};

// A simulated body for the collider on the same object. Dynamic bodies fall and collide in the scene's
// dynamics world, which is stepped once per fixed step, and their objects take the simulated pose after
// each step; kinematic bodies go where `MovePosition` puts them and push dynamic ones out of the way.
// Only the first enabled collider on the object (by creation) is simulated; colliders on children are not.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return m_Mass; }
    void SetMass(float mass);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool gravity);
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);

    // The body's pose as the last step left it (the object's position until it is simulated).
    Vector3 Position() const;
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Where the next fixed step moves the body: a kinematic body sweeps there, pushing what is in its way.
    void MovePosition(const Vector3& position);
    bool IsSleeping() const;
    void WakeUp();

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from the centre that falls off with distance; nothing beyond the radius (see the engine's
    // design notes for the formula).
    void AddExplosionForce(float strength, const Vector3& centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

    // The backend's handle of the simulated collider (0: none); set by the backend only.
    std::uint64_t BodyId() const { return m_BodyId; }
    void SetBodyId(std::uint64_t id) { m_BodyId = id; }
    bool HasPendingMove() const { return m_HasMove; }
    const Vector3& PendingMove() const { return m_Move; }
    void ClearPendingMove() { m_HasMove = false; }

private:
    float m_Mass = 1.0f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    std::uint64_t m_BodyId = 0;
    bool m_HasMove = false;
    Vector3 m_Move{0.0f};
};

}  // namespace eng
