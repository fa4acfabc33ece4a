#pragma once

#include "engine/cinema/CutSceneEvent.h"

// The attack event of a skill cinematic: when it fires, the unit playing the cinematic delivers the
// cinematic's skill from the event's place. Order below 1 delivers to every target, k to the k-th only.
class SetAttackEvent : public eng::CutSceneEvent {
    ENG_CLASS(SetAttackEvent, eng::CutSceneEvent)
public:
    SetAttackEvent() { SetSignalName("OnCineSignal_Attack"); }

    int m_TargetOrder = 0;
    bool m_AimRotation = false;

    // Whether the event has fired in this playback.
    bool Trigger() const { return Fired(); }
    // The object that collided with the event; none for a plain attack.
    virtual eng::SceneObject* GetCollideObj() const { return nullptr; }

protected:
    // A unit on the actor is called directly; anything else hears the signal by name.
    void Fire() override;
};

ENG_OPERATIONS(SetAttackEvent)
