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
// hits. The unit's AI drives it.
class NNaviBase : public eng::Component {
    ENG_CLASS(NNaviBase, eng::Component)
public:
    eng::Ref<eng::NavMeshAgent> m_Agent;
    eng::Ref<eng::CharacterController> m_Controller;
    eng::Ref<eng::BoxCollider> m_Box;

    // Takes the unit's size and speed.
    void BuildAi(NPlayer* nPlayer);
    bool SetDestination(const eng::Vector3& pos);
    void SetSpeed(float speed);
    float GetAngularSpeed() const;
    void Stop();
    // Places the agent at once.
    void NavPosition(const eng::Vector3& pos);
    bool IsNavActive() const;
    void SetNavActive(bool active);
    // Moves the unit by a displacement through the controller.
    void Move(const eng::Vector3& delta);
    bool IsGrounded() const;
    // Switches the agent's and the box's collision.
    void SetCollider(bool enable);
};

ENG_OPERATIONS(NNaviBase)
