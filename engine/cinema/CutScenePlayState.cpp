/*
 * Plays a state on the actor's animator, from its start when the event fires and part-way in when
 * it is reapplied.
 */
#include "engine/cinema/CutScenePlayState.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace eng {

void CutScenePlayState::PlayAt(float elapsed) {
    SceneObject* actor = Actor();
    Animator* animator = actor ? actor->GetComponentInChildren<Animator>() : nullptr;
    if (!animator) {
        return;
    }
    const float length = animator->StateLength(state, layer);
    // 3 seconds into a 2-second state gives 1.5; a state without length starts at 0.
    const float normalized = elapsed > 0.0f && length > 0.0f ? elapsed / length : 0.0f;
    if (crossFade > 0.0f && elapsed <= 0.0f) {
        animator->CrossFade(state, crossFade, layer);
    } else {
        animator->Play(state, layer, normalized);
    }
}

}  // namespace eng
