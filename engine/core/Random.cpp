/*
 * Draws pseudo-random numbers from four-word states that share the same seeding and stepping code.
 * Random advances one state common to its callers, so the order and number of draws decide what
 * later callers get. RandomStream advances its own state and reads only the shared seed.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace eng {
namespace {

// Spreads the seed over the state the same way every time, never leaving it all zero.
void SeedState(std::uint32_t (&state)[4], std::uint32_t seed) {
    std::uint32_t s = seed;
    // Each word is computed from the one before: seed 0 gives 1, then 1812433254.
    for (auto& word : state) {
        s = 1812433253u * (s ^ (s >> 30)) + 1u;
        word = s;
    }
    // From an all-zero state NextState would return zero for ever.
    if ((state[0] | state[1] | state[2] | state[3]) == 0) {
        state[0] = 1;
    }
}

std::uint32_t NextState(std::uint32_t (&state)[4]) {
    std::uint32_t t = state[0] ^ (state[0] << 11);
    state[0] = state[1];
    state[1] = state[2];
    state[2] = state[3];
    state[3] = state[3] ^ (state[3] >> 19) ^ t ^ (t >> 8);
    return state[3];
}

int RangeOf(std::uint32_t draw, int min, int max) {
    if (max <= min) {
        return min;
    }
    // Taken in 64 bits because the distance between two ints can exceed an int. For [5, 15) the
    // span is 10, and a draw of 17 gives 5 + 7 = 12.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    sm_Seed = seed;
    SeedState(sm_State, seed);
}

std::uint32_t Random::NextUInt() {
    return NextState(sm_State);
}

int Random::Range(int min, int max) {
    // An empty range takes no draw, so the shared sequence does not move.
    return max <= min ? min : RangeOf(NextUInt(), min, max);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Seeding waits for the first draw and is repeated when the shared seed differs from the one
    // last used; an equal seed lets the stream run on.
    if (m_SeededFrom != Random::Seed()) {
        m_SeededFrom = Random::Seed();
        SeedState(m_State, Random::Seed() ^ m_Salt);
    }
    return RangeOf(NextState(m_State), min, max);
}

float Random::Value() {
    // Keeps 23 bits, which a float holds exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vector2 Random::InsideUnitCircle() {
    float angle = Range(0.0f, 6.28318530718f);
    // The square root spreads points evenly by area: a value of 0.25 gives radius 0.5, and that
    // inner circle holds a quarter of the area.
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::InsideUnitSphere() {
    // Draws points in the enclosing cube until one falls inside the sphere, so the number of draws
    // taken varies.
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrMagnitude(p) <= 1.0f) {
            return p;
        }
    }
}

}  // namespace eng
