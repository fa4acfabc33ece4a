/*
 * Arms a trigger sphere when the event fires, reports matching objects that enter it, and disarms
 * it when its duration has passed or the event is re-armed. The sphere is created on the first
 * firing and reused afterwards.
 */
#include "engine/cinema/CutSceneCollisionEvent.h"

#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace eng {

void CutSceneCollisionEvent::Fire() {
    if (!m_Sphere) {
        m_Sphere = Owner().AddComponent<SphereCollider>();
    }
    m_Sphere->SetIsTrigger(true);
    m_Sphere->SetRadius(std::isfinite(radius) && radius > 0.0f ? radius : 0.0f);
    m_Sphere->SetEnabled(true);
    m_Armed = true;
}

void CutSceneCollisionEvent::Disarm() {
    m_Armed = false;
    if (m_Sphere) {
        m_Sphere->SetEnabled(false);
    }
}

void CutSceneCollisionEvent::Rearm() {
    CutSceneEvent::Rearm();
    Disarm();
    m_CollideObj.Reset();
}

void CutSceneCollisionEvent::Tick(float runningTime) {
    if (m_Armed && runningTime >= FireTime() + duration) {
        Disarm();
    }
}

void CutSceneCollisionEvent::OnTriggerEnter(Collider& other) {
    CutScene* scene = Cutscene();
    SceneObject& entrant = other.Owner();
    // Layer 3 tests bit 3 of the mask; the & 31 keeps the shift below 32.
    if (!m_Armed || !scene || !((collisionMask >> (entrant.Layer() & 31)) & 1u)) {
        return;
    }
    // Events under the same parent share one record, so an entrant noted by one is ignored by the
    // others.
    if (!independent && !scene->NoteCollision(Owner().Parent(), entrant)) {
        return;
    }
    m_CollideObj = &entrant;
    Collided();
}

}  // namespace eng
