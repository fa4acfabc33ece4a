// Real results of the rules as whole numbers: the fraction dropped or rounded halves to even, NaN as 0, and
// values past the type's range held at its ends, the 64-bit top end included (2^63 - 1 is no double).
#include "client/data/NWholeNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// A value the compiler cannot fold: the conversion then runs as the game runs it, on values from tables.
double Read(double value) {
    volatile double held = value;
    return held;
}

TEST(WholeNumberTest, ValuesPastTheRangeStayAtItsEnds) {
    constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();
    constexpr auto kInt64Min = std::numeric_limits<std::int64_t>::min();
    constexpr auto kIntMax = std::numeric_limits<int>::max();
    constexpr auto kIntMin = std::numeric_limits<int>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NWholeNumber::Truncate<std::int64_t>(Read(1.0e30)), kInt64Max);
    EXPECT_EQ(NWholeNumber::Truncate<std::int64_t>(Read(9223372036854775808.0)), kInt64Max);
    EXPECT_EQ(NWholeNumber::Truncate<std::int64_t>(Read(-1.0e30)), kInt64Min);
    EXPECT_EQ(NWholeNumber::Truncate<std::int64_t>(Read(inf)), kInt64Max);
    EXPECT_EQ(NWholeNumber::RoundHalfEven<std::int64_t>(Read(1.0e19)), kInt64Max);
    EXPECT_EQ(NWholeNumber::Truncate<int>(Read(3.0e9)), kIntMax);
    EXPECT_EQ(NWholeNumber::Truncate<int>(Read(-3.0e9)), kIntMin);
    EXPECT_EQ(NWholeNumber::Truncate<int>(Read(2147483647.9)), kIntMax);
    EXPECT_EQ(NWholeNumber::Truncate<std::uint16_t>(Read(-5.0)), 0);
    EXPECT_EQ(NWholeNumber::Truncate<int>(Read(nan)), 0);
    EXPECT_EQ(NWholeNumber::Truncate<std::int64_t>(Read(nan)), 0);
}

TEST(WholeNumberTest, TheFractionIsDroppedOrRoundedHalvesToEven) {
    EXPECT_EQ(NWholeNumber::Truncate<int>(7.9), 7);
    EXPECT_EQ(NWholeNumber::Truncate<int>(-7.9), -7);
    EXPECT_EQ(NWholeNumber::RoundHalfEven<int>(2.5), 2);
    EXPECT_EQ(NWholeNumber::RoundHalfEven<int>(3.5), 4);
    EXPECT_EQ(NWholeNumber::RoundHalfEven<std::int64_t>(5000000000.5), 5000000000);
}

}  // namespace
