#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace eng {

// The shared seedable generator (xorshift128): every draw in the client comes from it, so a seed repeats a
// run.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Whole numbers in [min, max): the upper bound is never drawn; max <= min gives min.
    static int Range(int min, int max);
    // Reals in [min, max]: either bound may be drawn.
    static float Range(float min, float max);
    // A real in [0, 1], both bounds included.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static std::uint32_t NextUInt();

private:
    static inline std::uint32_t sm_State[4] = {123456789u, 362436069u, 521288629u, 88675123u};
};

}  // namespace eng
