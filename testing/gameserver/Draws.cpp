#include "testing/gameserver/Draws.h"

#include <algorithm>

namespace testing_gameserver {

Draws::Draws() : m_Engine(std::random_device{}()) {}

double Draws::Unit() {
    // 53 bits from two outputs, so that every real of the form k / 2^53 can come.
    const std::uint64_t high = m_Engine() >> 5;
    const std::uint64_t low = m_Engine() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

bool Draws::Chance(float percent) {
    if (percent >= 100.0f) {
        return true;
    }
    if (!(percent > 0.0f)) {
        return false;
    }
    return Unit() * 100.0 < static_cast<double>(percent);
}

std::uint32_t Draws::Count(std::uint32_t min, std::uint32_t max) {
    if (max <= min) {
        return min;
    }
    const std::uint64_t span = std::uint64_t{max} - min + 1;
    return min + static_cast<std::uint32_t>(std::min<std::uint64_t>(
                     static_cast<std::uint64_t>(Unit() * static_cast<double>(span)), span - 1));
}

std::size_t Draws::Pick(std::span<const float> weights) {
    double total = 0.0;
    for (float weight : weights) {
        total += std::max(weight, 0.0f);
    }
    if (!(total > 0.0)) {
        return 0;
    }
    double point = Unit() * total;
    std::size_t last = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0.0f) {
            continue;
        }
        last = i;
        if (point < weights[i]) {
            return i;
        }
        point -= weights[i];
    }
    // Rounding can leave a sliver past the sum: it belongs to the last weighted entry.
    return last;
}

}  // namespace testing_gameserver
