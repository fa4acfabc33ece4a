/*
 * Moves a capsule by sweeping it, stopping short of each hit and sliding the rest along the
 * surface, then records flags, grounding and velocity. SimpleMove builds on Move: it adds its own
 * fall speed and relies on the grounded state the last Move left.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsBackend.h"

#include <cmath>

namespace eng {
namespace {
constexpr int kSlideIterations = 4;
}  // namespace

std::uint8_t CharacterController::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("CharacterController.Move on {}: the controller is off", Owner().Path());
        return CollisionNone;
    }
    // Both early returns leave the flags, grounding and velocity of the previous move in place.
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        return CollisionNone;
    }
    // Comparing normal.y with this cosine tests the slope: at 45 degrees, normals with y of about
    // 0.707 or more count as ground.
    const float groundCos = std::cos(m_SlopeLimit * Mathf::Deg2Rad);
    const Vector3 start = Owner().Position();
    std::uint8_t flags = CollisionNone;
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations && SqrMagnitude(remaining) > 1e-12f; ++i) {
        const PhysicsBackend::Sweep sweep = PhysicsBackend::SweepController(*this, remaining);
        const float length = Magnitude(remaining);
        const Vector3 direction = remaining / length;
        if (!sweep.hit) {
            Owner().SetPosition(Owner().Position() + remaining);
            break;
        }
        // Stop a skin short of what was hit, then slide the rest along its surface.
        const float travel = std::max(0.0f, sweep.distance - m_SkinWidth);
        // A hit nearer than the skin gives no travel, not a step back: 0.01 - 0.02 is held at 0.
        Owner().SetPosition(Owner().Position() + direction * travel);
        flags |= sweep.normal.y >= groundCos    ? CollisionBelow
                 : sweep.normal.y <= -groundCos ? CollisionAbove
                                                : CollisionSides;
        const Vector3 rest = direction * (length - travel);
        // Removes the part heading into the surface: a rest of (0.5, -0.5, 0) on flat ground
        // becomes (0.5, 0, 0).
        remaining = rest - sweep.normal * Dot(rest, sweep.normal);
    }
    // Grounded also when resting on the ground without moving into it this time.
    if (!(flags & CollisionBelow)) {
        // Moves stop one skin above the ground, so the probe reaches down two.
        const PhysicsBackend::Sweep probe =
            PhysicsBackend::SweepController(*this, {0.0f, -2.0f * m_SkinWidth, 0.0f});
        if (probe.hit && probe.normal.y >= groundCos) {
            flags |= CollisionBelow;
        }
    }
    m_Flags = flags;
    m_Grounded = (flags & CollisionBelow) != 0;
    const float dt = Time::DeltaTime();
    // Measured from the distance really covered, so blocked motion does not count.
    m_Velocity = dt > 0.0f ? (Owner().Position() - start) / dt : Vector3(0.0f);
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& velocity) {
    const float dt = Time::DeltaTime();
    m_FallSpeed = m_Grounded ? 0.0f : m_FallSpeed + kGravity * dt;
    Move(Vector3(velocity.x * dt, m_FallSpeed * dt, velocity.z * dt));
    if (m_Grounded) {
        m_FallSpeed = 0.0f;
    }
    return m_Grounded;
}

}  // namespace eng
