#pragma once

#include "engine/anim/AnimatorMoveReceiver.h"
#include "engine/core/Component.h"

class NPlayer;

// On a unit's model: turns the root motion of the model's animations into the unit's displacement of the
// frame, which the ability moves through the character controller, so lunges and steps move the whole unit
// with collisions instead of sliding the model off it. Base attacks never move the unit.
class NMotionSync : public eng::Component, public eng::AnimatorMoveReceiver {
    ENG_CLASS(NMotionSync, eng::Component)
public:
    eng::Ref<NPlayer> m_Player;

    void Start() override;
    void OnAnimatorMove(eng::Animator& animator, const eng::Vector3& deltaPosition) override;
};

ENG_OPERATIONS(NMotionSync)
