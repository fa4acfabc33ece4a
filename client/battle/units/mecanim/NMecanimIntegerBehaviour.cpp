/*
 * Writes an integer parameter at the chosen edge of the state, using the value read on entry to
 * decide about the exit.
 */
#include "client/battle/units/mecanim/NMecanimIntegerBehaviour.h"

#include "engine/anim/Animator.h"

void NMecanimIntegerBehaviour::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/,
                                            int /*layer*/) {
    // Read before any write here: with 3 on entry, the exit writes if it finds 3 and holds back if
    // it finds 5.
    m_InitValue = animator.GetInteger(m_ParamName);
    if (m_MecanimState == NMecanimState::OnEnter) {
        animator.SetInteger(m_ParamName, m_Value);
    }
}

void NMecanimIntegerBehaviour::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/,
                                           int /*layer*/) {
    if (m_MecanimState == NMecanimState::OnExit && animator.GetInteger(m_ParamName) == m_InitValue) {
        animator.SetInteger(m_ParamName, m_Value);
    }
}
