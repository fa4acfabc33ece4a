#pragma once

#include "engine/cinema/CutSceneCollisionEvent.h"

// The collision event of a skill cinematic: an object entering its sphere becomes the collided object and
// the unit delivers the skill as for an attack event, then stiffens on the impact.
class SetCollisionEvent : public eng::CutSceneCollisionEvent {
    ENG_CLASS(SetCollisionEvent, eng::CutSceneCollisionEvent)
public:
    SetCollisionEvent() { SetSignalName("OnCineSignal_Collision"); }

    int m_TargetOrder = 0;
    bool m_AimRotation = false;
    bool m_StiffenDisable = false;

    bool Trigger() const { return Fired(); }
    eng::SceneObject* GetCollideObj() const { return CollideObj(); }

protected:
    void Collided() override;
};

ENG_OPERATIONS(SetCollisionEvent)
