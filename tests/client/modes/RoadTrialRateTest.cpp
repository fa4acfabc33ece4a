#include "client/model/modes/NRoadTrialInven.h"

#include <gtest/gtest.h>

namespace {

TEST(RoadTrialRateTest, RemainingShareIsAWholePercentRoundedHalfToEvenWithinTheScale) {
    struct Case {
        std::int64_t value;
        std::int64_t maximum;
        int rate;
    };
    const Case cases[] = {
        {1, 8, 12},  // 12.5 goes to the even 12
        {3, 8, 38},  // 37.5 goes to the even 38
        {1, 2, 50}, {8, 8, 100},
        {5, 0, 0},                // no maximum: no share, never a NaN cast to a byte
        {0, 0, 0},  {9, 8, 100},  // over the maximum stays at the scale's end
        {-3, 8, 0}, {7'000'000'000LL, 8'000'000'000LL, 88},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NRoadTrialInven::CardStateRate(c.value, c.maximum), c.rate) << c.value << "/" << c.maximum;
    }
}

}  // namespace
