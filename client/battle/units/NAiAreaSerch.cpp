/*
 * Scales the owning object from near zero to the unit's search range, pulse after pulse, and
 * reports the units its trigger meets to that unit's AI. Without a sphere or a pulse length the
 * scale is left alone.
 */
#include "client/battle/units/NAiAreaSerch.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

void NAiAreaSerch::Update() {
    if (!m_SphereCollider || m_Duration <= 0.0f) {
        return;
    }
    m_ProcTime += eng::Time::DeltaTime();
    const NPlayer* unit = m_Player.Get();
    const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    // A unit without an ability searches at range 1. With range 6 and a pulse of 2 s, half a
    // second in gives 6 * 0.25 = 1.5.
    const float range = ability ? ability->GetTotalSearchRange() : 1.0f;
    float factor = m_ProcTime / m_Duration;
    if (m_ProcTime > m_Duration) {
        // The pulse starts over; this frame still reaches the whole range.
        m_ProcTime = 0.0f;
        factor = 1.0f;
    }
    const float size = range * factor;
    Owner().SetLocalScale(eng::Vector3{size, size, size});
}

void NAiAreaSerch::OnTriggerEnter(eng::Collider& other) {
    NPlayer* unit = m_Player.Get();
    NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
    if (!ai) {
        return;
    }
    if (NPlayer* entered = other.Owner().GetComponent<NPlayer>()) {
        ai->AreaServhNotify(entered);
    }
}
