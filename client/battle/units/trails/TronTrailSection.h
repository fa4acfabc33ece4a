#pragma once

#include "engine/math/Vector.h"

// One sample of a weapon trail: where the weapon was, which way the blade pointed, and when.
struct TronTrailSection {
    eng::Vector3 point{0.0f};
    eng::Vector3 upDir{0.0f};
    float time = 0.0f;

    TronTrailSection() = default;
    TronTrailSection(const eng::Vector3& p, float t) : point(p), time(t) {}
};
