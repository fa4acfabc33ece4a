#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/cinema/CutSceneEvent.h"

#include <string>

namespace eng {

// A character track step: sets a parameter of the actor's animator (a trigger is set; the value is ignored).
class CutSceneSetParameter : public CutSceneEvent {
public:
    std::string parameter;
    AnimatorParameterType type = AnimatorParameterType::Int;
    float value = 0.0f;

    void Reapply(float /*runningTime*/) override {
        if (type != AnimatorParameterType::Trigger) {
            Fire();
        }
    }

protected:
    void Fire() override;
};

}  // namespace eng
