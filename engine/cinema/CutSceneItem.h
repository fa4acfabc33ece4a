#pragma once

#include "engine/core/Component.h"

namespace eng {

class CutScene;
class SceneObject;

// Something timed on a cut-scene's timeline: a component on an object below the cut-scene (its track), with
// its own transform. Items below a character group act on that group's actor.
class CutSceneAction;
class CutSceneEvent;

class CutSceneItem : public Component {
public:
    // Seconds from the start of the cut-scene; negative or non-numeric reads as 0.
    float FireTime() const { return m_FireTime; }
    void SetFireTime(float seconds);
    bool FireOnSkip() const { return m_FireOnSkip; }
    void SetFireOnSkip(bool fire) { m_FireOnSkip = fire; }

    // The cut-scene above, or null.
    CutScene* Cutscene() const;
    // The actor of the nearest character group above, or null.
    SceneObject* Actor() const;

    // Called by the cut-scene.
    virtual void Rearm() {}
    // After each advance, with the running time.
    virtual void Tick(float /*runningTime*/) {}
    // The item as an event or an action (else null): the cut-scene asks on every advance, and a cast down
    // the items' deep hierarchies costs far more than the call.
    virtual CutSceneEvent* AsEvent() { return nullptr; }
    virtual CutSceneAction* AsAction() { return nullptr; }

private:
    float m_FireTime = 0.0f;
    bool m_FireOnSkip = false;
};

}  // namespace eng
