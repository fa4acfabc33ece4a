#pragma once

#include "engine/physics/CapsuleCollider.h"

#include <cstdint>

namespace eng {

enum CollisionFlags : std::uint8_t {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4
};

// An upright capsule that moves its object by sweeps: it slides along solid colliders and never passes
// through them. Gravity is its own: SimpleMove falls while airborne.
class CharacterController : public CapsuleCollider {
public:
    CharacterController() { SetCenter({0.0f, 1.0f, 0.0f}); }

    float SlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees) { m_SlopeLimit = degrees; }
    float SkinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float width) { m_SkinWidth = width; }
    // Off: other colliders neither see it in ray casts nor in trigger reports; its own moves still collide.
    bool DetectCollisions() const { return m_DetectCollisions; }
    void SetDetectCollisions(bool detect) { m_DetectCollisions = detect; }

    // Moves by the world offset, sliding along what it meets; what it touched comes back as flags.
    std::uint8_t Move(const Vector3& motion);
    // Moves by the horizontal velocity for this frame's game time; falls by gravity while airborne.
    bool SimpleMove(const Vector3& velocity);
    bool IsGrounded() const { return m_Grounded; }
    std::uint8_t Flags() const { return m_Flags; }
    const Vector3& Velocity() const { return m_Velocity; }

    static constexpr float kGravity = -9.81f;

private:
    float m_SlopeLimit = 45.0f;
    float m_SkinWidth = 0.02f;
    bool m_DetectCollisions = true;
    bool m_Grounded = false;
    std::uint8_t m_Flags = CollisionNone;
    float m_FallSpeed = 0.0f;
    Vector3 m_Velocity{0.0f};
};

}  // namespace eng
