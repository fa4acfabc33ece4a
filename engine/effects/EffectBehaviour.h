#pragma once

#include "engine/core/Component.h"

namespace eng {

class SceneObject;

// The behaviour base of effect scripts: what the effect tools ask of every script (its animation state,
// a change of the effect's playback speed, a restart) and the switch that turns an effect's sub-tree on
// or off.
class EffectBehaviour : public Component {
    ENG_CLASS(EffectBehaviour, Component)
public:
    // Rewinds the script's own clock; nothing to rewind here.
    virtual void ResetStartTime() {}
    // Whether the script is still animating (a finished one lets the effect be recycled).
    virtual bool GetAnimationState() { return false; }
    // The effect plays faster (rate above 1) or slower; runtime is set when it changes while playing.
    virtual void OnUpdateEffectSpeed(float /*speedRate*/, bool /*runtime*/) {}

    // The object and every descendant get the active flag; only the object when not recursive.
    static void SetActive(SceneObject& object, bool active, bool recursive);
};

ENG_OPERATIONS(EffectBehaviour)

}  // namespace eng
