#include "engine/core/Random.h"

#include <cmath>

namespace eng {

void Random::InitState(std::uint32_t seed) {
    // Spread the seed over the state the same way every time, never leaving it all zero.
    std::uint32_t s = seed;
    for (auto& word : sm_State) {
        s = 1812433253u * (s ^ (s >> 30)) + 1u;
        word = s;
    }
    if ((sm_State[0] | sm_State[1] | sm_State[2] | sm_State[3]) == 0) {
        sm_State[0] = 1;
    }
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = sm_State[0] ^ (sm_State[0] << 11);
    sm_State[0] = sm_State[1];
    sm_State[1] = sm_State[2];
    sm_State[2] = sm_State[3];
    sm_State[3] = sm_State[3] ^ (sm_State[3] >> 19) ^ t ^ (t >> 8);
    return sm_State[3];
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vector2 Random::InsideUnitCircle() {
    float angle = Range(0.0f, 6.28318530718f);
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrMagnitude(p) <= 1.0f) {
            return p;
        }
    }
}

}  // namespace eng
