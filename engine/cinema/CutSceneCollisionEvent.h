#pragma once

#include "engine/cinema/CutSceneEvent.h"
#include "engine/core/Object.h"
#include "engine/physics/TriggerListener.h"

namespace eng {

class SceneObject;
class SphereCollider;

// When it fires it arms a sphere trigger on its object for `duration` seconds of cut-scene time. Each object
// that enters on a layer of `collisionMask` and, unless `independent`, for the first time in this event's
// track (its parent object) becomes the collided object and the event's signal goes to the actor.
class CutSceneCollisionEvent : public CutSceneEvent, public TriggerListener {
public:
    float radius = 0.5f;
    float duration = 0.0f;
    unsigned collisionMask = 0xffffffffu;
    bool independent = false;

    SceneObject* CollideObj() const { return m_CollideObj.Get(); }
    // The collided object as an entry would set it (a cut-scene built by hand, tests).
    void SetCollideObj(SceneObject* obj) { m_CollideObj = obj; }
    bool IsArmed() const { return m_Armed; }

    void Rearm() override;
    void Tick(float runningTime) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void Fire() override;
    // A new collided object: the signal goes to the actor; a game event may add its own notices.
    virtual void Collided() { Signal(); }

private:
    void Disarm();

    Ref<SceneObject> m_CollideObj;
    Ref<SphereCollider> m_Sphere;
    bool m_Armed = false;
};

}  // namespace eng
