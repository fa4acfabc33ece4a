#pragma once

#include "client/battle/units/mecanim/NMeleeBehaviour.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/math/Vector.h"

// Makes sure the model carries its melee hit box when a melee state begins.
class NMecanimMeleeBehaviour : public eng::ConfiguredBehaviour<NMecanimMeleeBehaviour> {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

    eng::Vector3 m_Offset{0.0f};
    eng::Ref<NMeleeBehaviour> m_MeleeBehaviour;
};
