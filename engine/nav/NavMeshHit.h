/*
 * Plain result record; a default one reports no hit at distance zero.
 */
#pragma once

#include "engine/math/Vector.h"

namespace eng {

struct NavMeshHit {
    Vector3 position{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

}  // namespace eng
