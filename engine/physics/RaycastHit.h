/*
 * Carries one ray hit from the physics queries to their caller; the vectors and distance start at
 * zero.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {

class Collider;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;
};

}  // namespace eng
