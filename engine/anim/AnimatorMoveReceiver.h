#pragma once

#include "engine/math/Vector.h"

namespace eng {

class Animator;

// A component on an animator's object that takes the frame's root motion; the animator never moves its
// object itself, so the unit's navigation stays the one owner of its position.
class AnimatorMoveReceiver {
public:
    virtual ~AnimatorMoveReceiver() = default;
    // `deltaPosition` is this frame's root motion in world space.
    virtual void OnAnimatorMove(Animator& animator, const Vector3& deltaPosition) = 0;
};

}  // namespace eng
