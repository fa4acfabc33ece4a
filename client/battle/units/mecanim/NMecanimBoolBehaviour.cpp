/*
 * Writes m_Value into the named parameter at one edge of the state. Both callbacks test
 * m_MecanimState, so one instance acts on entry or on exit but not on both.
 */
#include "client/battle/units/mecanim/NMecanimBoolBehaviour.h"

#include "engine/anim/Animator.h"

void NMecanimBoolBehaviour::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/,
                                         int /*layer*/) {
    if (m_MecanimState == NMecanimState::OnEnter) {
        animator.SetBool(m_ParamName, m_Value);
    }
}

void NMecanimBoolBehaviour::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/,
                                        int /*layer*/) {
    if (m_MecanimState == NMecanimState::OnExit) {
        animator.SetBool(m_ParamName, m_Value);
    }
}
