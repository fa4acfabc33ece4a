#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace eng {

// Sums and narrowings of 64-bit figures that stop at the ends of the range instead of wrapping: battle
// totals can exceed what a 32-bit field of a request or a screen holds.
constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// The value limited to the range of T.
template <std::integral T>
constexpr T SaturateCast(std::int64_t value) {
    if constexpr (std::is_signed_v<T>) {
        if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min())) {
            return std::numeric_limits<T>::min();
        }
    } else if (value < 0) {
        return 0;
    }
    if (static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()) &&
        value > 0) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

}  // namespace eng
