#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {
class BoxCollider;
class CharacterController;
class NavMeshAgent;
}  // namespace eng
class NPlayer;

// A unit's mover, on the unit's own scene object: the navigation agent that walks the unit to a
// destination, the character controller that moves it by displacements with gravity, and the box used for
// hits. The unit's template makes the three; the unit's AI drives the mover. The agent is on while it
// walks and off while the unit stands or is moved by displacements.
class NNaviBase : public eng::Component {
    ENG_CLASS(NNaviBase, eng::Component)
public:
    eng::Ref<eng::NavMeshAgent> m_NavMeshAgent;
    eng::Ref<eng::CharacterController> m_CharacterController;
    eng::Ref<eng::BoxCollider> m_BoxCollider;
    bool m_UseGravity = true;
    eng::Ref<NPlayer> m_Player;

    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity) { m_UseGravity = useGravity; }

    // Gravity and the fall back onto the field, while the agent does not walk.
    void Update() override;

    // Remembers the unit and sizes the colliders to it.
    void BuildAi(NPlayer* nPlayer);
    void SetColliderSize(float radius, float height);
    // A unit's touch box of that radius and height, standing on its feet: a unit without a mover (a hero
    // screen's model) takes its box this way too.
    static void FitBox(eng::BoxCollider& box, float radius, float height);
    // The controller and the box on or off; the agent never avoids others.
    void SetCollider(bool enable);
    // Walks to the point: true while a path is computed or followed, or when the unit already stands there.
    bool SetDestination(const eng::Vector3& dest);
    void SetSpeed(float speed);
    void Stop();
    void SetNavActive(bool active);
    bool IsNavActive() const;
    // Places the unit at once.
    void NavPosition(const eng::Vector3& dest);
    // Moves the unit by a displacement through the controller, with collisions.
    void Move(const eng::Vector3& delta);
    float GetAngularSpeed() const;
    bool IsGrounded() const;
    // The end of the agent's path, when it has one.
    bool GetLastNavPoint(eng::Vector3& point) const;

private:
    // Where a unit that fell through the field comes back: its side's spot of the wave.
    eng::Vector3 RecoverySpot(int waveIndex, const eng::Vector3& enemySpot) const;

    // Where the unit last came to rest on the ground; a unit still standing there has nothing to fall.
    bool m_Resting = false;
    eng::Vector3 m_RestPosition{0.0f, 0.0f, 0.0f};
};

ENG_OPERATIONS(NNaviBase)
