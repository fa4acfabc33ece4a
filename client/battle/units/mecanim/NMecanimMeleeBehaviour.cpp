/*
 * Looks for the hit box component on the animator's own object and adds one if there is none, so
 * entering again reuses the first.
 */
#include "client/battle/units/mecanim/NMecanimMeleeBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

void NMecanimMeleeBehaviour::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/,
                                          int /*layer*/) {
    eng::SceneObject& model = animator.Owner();
    NMeleeBehaviour* melee = model.GetComponent<NMeleeBehaviour>();
    m_MeleeBehaviour = melee ? melee : model.AddComponent<NMeleeBehaviour>();
}
