#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Real results of the game rules as whole numbers of the target's type: NaN gives 0 and values past the
// type's range stay at its ends, so that a broken grade, level or count from a record never turns into an
// undefined conversion.
struct NWholeNumber {
    // The fraction dropped.
    template <class Int>
    static Int Truncate(double value) {
        if (std::isnan(value)) {
            return 0;
        }
        return static_cast<Int>(std::clamp(std::trunc(value), Low<Int>(), High<Int>()));
    }
    // The nearest whole number, halves to the even neighbour, as the shop's price rounding does.
    template <class Int>
    static Int RoundHalfEven(double value) {
        if (std::isnan(value)) {
            return 0;
        }
        return static_cast<Int>(std::clamp(std::nearbyint(value), Low<Int>(), High<Int>()));
    }

private:
    template <class Int>
    static constexpr double Low() {
        return static_cast<double>(std::numeric_limits<Int>::min());
    }
    template <class Int>
    static constexpr double High() {
        return static_cast<double>(std::numeric_limits<Int>::max());
    }
};
