#pragma once

#include "client/data/NBuffType.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Whether a buff type is one of a short list: buff kinds are grouped by such lists wherever they share a
// rule.
inline bool OneOf(NBuffType type, std::initializer_list<NBuffType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The same question in one step, for a list that an answer asked many times a frame walks: the kinds as
// bits, made once.
class NBuffTypeSet {
public:
    constexpr NBuffTypeSet(std::initializer_list<NBuffType> types) {
        for (NBuffType type : types) {
            const auto at = static_cast<std::size_t>(type);
            m_Bits[at / 64] |= std::uint64_t{1} << (at % 64);
        }
    }
    constexpr bool Contains(NBuffType type) const {
        const auto at = static_cast<std::size_t>(type);
        return at < kKinds && ((m_Bits[at / 64] >> (at % 64)) & 1u) != 0;
    }

private:
    static constexpr std::size_t kKinds = static_cast<std::size_t>(NBuffType::Max) + 1;
    std::array<std::uint64_t, (kKinds + 63) / 64> m_Bits{};
};
