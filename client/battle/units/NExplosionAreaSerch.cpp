/*
 * Opens a sphere or box trigger for a time window, scales it meanwhile, and passes what enters or
 * leaves to the explosion or projectile it belongs to. Update alone runs the clock and opens,
 * closes and repeats the window; the receivers do the filtering and keep the hit lists.
 */
#include "client/battle/units/NExplosionAreaSerch.h"

#include "client/battle/NGameManager.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NProjectile.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>

void NExplosionAreaSerch::Awake() {
    // Parents are searched only when neither link is set; a single set link leaves the other
    // empty.
    if (!m_Explosion && !m_Projectile) {
        m_Explosion = eng::Ref<NExplosion>(Owner().GetComponentInParent<NExplosion>(true));
        m_Projectile = eng::Ref<NProjectile>(Owner().GetComponentInParent<NProjectile>(true));
    }
    // Closed until Update opens the window, so a delayed area catches nothing early.
    SwitchColliders(false);
}

void NExplosionAreaSerch::Start() {
    // The object's scale (or the box size) gives the area.
    if (eng::SphereCollider* sphere = m_SphereCollider.Get()) {
        sphere->SetRadius(1.0f);
    }
    if (eng::BoxCollider* box = m_BoxCollider.Get()) {
        box->SetSize({1.0f, 1.0f, 1.0f});
    }
    if (m_CollideRepeat) {
        m_CurRepeatCount = 1;
    }
}

void NExplosionAreaSerch::SwitchColliders(bool on) {
    if (eng::SphereCollider* sphere = m_SphereCollider.Get(); sphere && sphere->Enabled() != on) {
        sphere->SetEnabled(on);
    }
    if (eng::BoxCollider* box = m_BoxCollider.Get(); box && box->Enabled() != on) {
        box->SetEnabled(on);
    }
}

void NExplosionAreaSerch::Update() {
    const NZeroTimeUpdater* updater = m_Projectile  ? m_Projectile->ZeroTimeUpdater()
                                      : m_Explosion ? m_Explosion->ZeroTimeUpdater()
                                                    : nullptr;
    m_ProcTime += NExplosion::EffectDeltaTime(updater);
    const float start = m_CollideDelay;
    const float end = start + m_CollideDuration;
    // A duration of 0 opens the area from the first update, whatever the delay, and the timed
    // closing below does not apply.
    const bool always = m_CollideDuration <= 0.001f;
    if (always || (m_ProcTime >= start && m_ProcTime <= end)) {
        SwitchColliders(true);
        // With a delay of 1 and a scale duration of 2, growth is 0.5 at time 2. At 1.2 it would be
        // 0.1 and is raised to 0.3.
        const float growth =
            std::clamp(m_ColliderScaleDuration > 0.0f ? (m_ProcTime - start) / m_ColliderScaleDuration : 1.0f,
                       0.3f, 1.0f);
        const eng::Vector3 size = m_ColliderScaleFrom + (m_ColliderScaleTo - m_ColliderScaleFrom) * growth;
        if (eng::BoxCollider* box = m_BoxCollider.Get(); box && m_UseBoxScale) {
            box->SetSize(size);
        } else {
            Owner().SetLocalScale(size);
        }
    }
    if (m_CollideDuration > 0.0f && m_ProcTime > end) {
        SwitchColliders(false);
    }
    // The count starts at 1, so a repeat count of 3 gives three windows in all; 0 or less repeats
    // without end.
    if (m_CollideRepeat && m_ProcTime > end &&
        (m_CollideRepeatCount <= 0 || m_CurRepeatCount < m_CollideRepeatCount)) {
        ++m_CurRepeatCount;
        // Back to the window's start and not to 0, so the delay is waited for only once.
        m_ProcTime = start;
        if (NExplosion* explosion = m_Explosion.Get()) {
            // Otherwise units hit in the last window would be refused as repeats in the next.
            explosion->ClearOnHitObjList();
        }
        if (NProjectile* projectile = m_Projectile.Get()) {
            projectile->ClearOnHitObjList();
        }
        // Off for this frame: the next one switches them on again and units inside enter anew.
        SwitchColliders(false);
    }
}

void NExplosionAreaSerch::OnTriggerEnter(eng::Collider& other) {
    if (!NGameManager::sm_GameManager) {
        return;
    }
    if (NExplosion* explosion = m_Explosion.Get()) {
        explosion->OnExplosionEnter(&other);
    }
    if (NProjectile* projectile = m_Projectile.Get()) {
        projectile->OnExplosionEnter(&other);
    }
}

void NExplosionAreaSerch::OnTriggerExit(eng::Collider& other) {
    if (!NGameManager::sm_GameManager) {
        return;
    }
    if (NExplosion* explosion = m_Explosion.Get()) {
        explosion->OnExplosionExit(&other);
    }
    if (NProjectile* projectile = m_Projectile.Get()) {
        projectile->OnExplosionExit(&other);
    }
}
