#pragma once

#include "engine/core/Component.h"

#include <vector>

// A unit model's footsteps: an animation event of the model names a foot, and now and then a footstep
// effect of the battle appears there.
class NFootStep : public eng::Component {
    ENG_CLASS(NFootStep, eng::Component)
public:
    std::vector<eng::Ref<eng::SceneObject>> m_TransFoots = std::vector<eng::Ref<eng::SceneObject>>(2);

    // Half the time, a random footstep effect of the battle at the foot; nothing for a foot not listed.
    void PlayFootEvent(int index);
};

ENG_OPERATIONS(NFootStep, ENG_OP(PlayFootEvent))
