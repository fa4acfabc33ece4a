/*
 * Sets one parameter of the actor's animator from a float converted to the parameter's type, and
 * does nothing without an actor or an animator.
 */
#include "engine/cinema/CutSceneSetParameter.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace eng {

void CutSceneSetParameter::Fire() {
    SceneObject* actor = Actor();
    Animator* animator = actor ? actor->GetComponentInChildren<Animator>() : nullptr;
    if (!animator) {
        return;
    }
    switch (type) {
        case AnimatorParameterType::Float:
            animator->SetFloat(parameter, value);
            break;
        case AnimatorParameterType::Int:
            // The cast drops the fraction: 2.9 is set as 2, -2.9 as -2.
            animator->SetInteger(parameter, static_cast<int>(value));
            break;
        case AnimatorParameterType::Bool:
            // Zero is false; another number, negative ones included, is true.
            animator->SetBool(parameter, value != 0.0f);
            break;
        case AnimatorParameterType::Trigger:
            animator->SetTrigger(parameter);
            break;
    }
}

}  // namespace eng
