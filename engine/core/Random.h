#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>

namespace eng {

// The shared seedable generator (xorshift128): every draw in the client comes from it, so a seed repeats a
// run.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // The seed last given to InitState (0 before the first).
    static std::uint32_t Seed() { return sm_Seed; }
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
    static inline std::uint32_t sm_Seed = 0;
};

// A generator of its own, on the shared one's algorithm, for draws that only change what a screen shows
// (a loading tip): they must not move the shared sequence that battles and draws read. It follows the
// shared seed, mixed with its salt, so that a seeded run repeats them too; a new seed starts it again.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t salt) : m_Salt(salt) {}
    // Whole numbers in [min, max), as Random::Range.
    int Range(int min, int max);

private:
    std::uint32_t m_Salt;
    std::optional<std::uint32_t> m_SeededFrom;
    std::uint32_t m_State[4] = {};
};

}  // namespace eng
