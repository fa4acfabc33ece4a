/*
 * Plain path result; the status starts as PathInvalid, so an unfilled path never reads as
 * complete.
 */
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace eng {

enum class NavMeshPathStatus : std::uint8_t { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

}  // namespace eng
