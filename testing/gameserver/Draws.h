#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace testing_gameserver {

// The stand-in's own draws (reward chances and counts, hero drops), apart from the client's shared generator:
// one seed and the same requests give the same answers. The engine's output is fixed by the standard, and the
// mapping onto ranges is done here, so the draws are the same with every standard library.
class Draws {
public:
    // Seeded from the system's random device.
    Draws();
    explicit Draws(std::uint32_t seed) : m_Engine(seed) {}
    void Seed(std::uint32_t seed) { m_Engine.seed(seed); }
    // True with that chance in percent; 100 or more always and 0 or less never, without a draw.
    bool Chance(float percent);
    // A whole number in [min, max], every value possible; min without a draw when max <= min.
    std::uint32_t Count(std::uint32_t min, std::uint32_t max);
    // An index into the weights, each in proportion to its weight (negative ones count as 0); with no
    // positive weight the first, without a draw. The weights must not be empty.
    std::size_t Pick(std::span<const float> weights);

private:
    // A real in [0, 1).
    double Unit();

    std::mt19937 m_Engine;
};

}  // namespace testing_gameserver
