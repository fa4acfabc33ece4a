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
        return Held<Int>(std::trunc(value));
    }
    // The nearest whole number, halves to the even neighbour, as the shop's price rounding does.
    template <class Int>
    static Int RoundHalfEven(double value) {
        return Held<Int>(std::nearbyint(value));
    }

private:
    // A whole real as the type holds it. The type's largest value may not be a double (2^63 - 1 reads as
    // 2^63, past the 64-bit range), so the top end is tested before converting.
    template <class Int>
    static Int Held(double whole) {
        if (std::isnan(whole)) {
            return 0;
        }
        if (whole >= High<Int>()) {
            return std::numeric_limits<Int>::max();
        }
        if (whole <= Low<Int>()) {
            return std::numeric_limits<Int>::min();
        }
        return static_cast<Int>(whole);
    }
    template <class Int>
    static constexpr double Low() {
        return static_cast<double>(std::numeric_limits<Int>::min());
    }
    template <class Int>
    static constexpr double High() {
        return static_cast<double>(std::numeric_limits<Int>::max());
    }
};
