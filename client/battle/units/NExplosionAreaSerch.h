#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/TriggerListener.h"

namespace eng {
class BoxCollider;
class SphereCollider;
}  // namespace eng
class NExplosion;
class NProjectile;

// The area search of an explosion or projectile template: its trigger collider is live during a window
// (from the delay, for the duration), grows from m_ColliderScaleFrom to m_ColliderScaleTo and may repeat,
// emptying the hit lists so that units inside are hit again. The x and z it grows to give the area a skill
// reaches.
class NExplosionAreaSerch : public eng::Component, public eng::TriggerListener {
    ENG_CLASS(NExplosionAreaSerch, eng::Component)
public:
    eng::Ref<NExplosion> m_Explosion;
    eng::Ref<NProjectile> m_Projectile;
    eng::Ref<eng::SphereCollider> m_SphereCollider;
    eng::Ref<eng::BoxCollider> m_BoxCollider;
    eng::Vector3 m_ColliderScaleFrom{0.0f, 0.0f, 0.0f};
    eng::Vector3 m_ColliderScaleTo{1.0f, 1.0f, 1.0f};
    float m_ColliderScaleDuration = 0.0f;
    float m_CollideDelay = 0.0f;
    float m_CollideDuration = 0.0f;
    bool m_CollideRepeat = false;
    // Windows in all with repeats; 0 or less: no limit.
    int m_CollideRepeatCount = 0;
    bool m_UseBoxScale = false;
    int m_CurRepeatCount = 0;
    float m_ProcTime = 0.0f;

    int CurRepeatCount() const { return m_CurRepeatCount; }
    void SetCurRepeatCount(int count) { m_CurRepeatCount = count; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void SwitchColliders(bool on);
};

ENG_OPERATIONS(NExplosionAreaSerch)
