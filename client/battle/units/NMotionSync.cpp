/*
 * Sums the frame movement of the AI's animators into the ability's deltas; it neither moves the
 * unit nor clears the sums.
 */
#include "client/battle/units/NMotionSync.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

void NMotionSync::Start() {
    // The unit's component is looked up on the parent object, as this one sits on the model.
    if (eng::SceneObject* unit = Owner().Parent()) {
        m_Player = unit->GetComponent<NPlayer>();
    }
}

void NMotionSync::OnAnimatorMove(eng::Animator& /*animator*/, const eng::Vector3& /*deltaPosition*/) {
    const NPlayer* unit = m_Player.Get();
    NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    if (!ai || !ability) {
        return;
    }
    // Only an active base skill is left out; with no active skill the motion still counts.
    if (ai->m_ActiveSkillData && ai->m_ActiveSkillData->m_SkillType == NSkillType::Base) {
        return;
    }
    for (const eng::Ref<eng::Animator>& ref : ai->m_Animators) {
        const eng::Animator* animator = ref.Get();
        if (!animator) {
            continue;
        }
        const eng::Vector3& delta = animator->DeltaPosition();
        if (delta.x != 0.0f || delta.y != 0.0f || delta.z != 0.0f) {
            // Added, not assigned: x steps of 0.1 and 0.2 from two animators add 0.3.
            ability->DeltaX += delta.x;
            ability->DeltaY += delta.y;
            ability->DeltaZ += delta.z;
        }
    }
}
