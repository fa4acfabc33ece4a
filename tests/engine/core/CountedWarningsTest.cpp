#include "engine/core/CountedWarnings.h"
#include "engine/testing/Testing.h"

#include <gtest/gtest.h>

namespace {

// A kind set off at a peer's rate is said once a period with the count between; kinds count apart, and a
// clock set back starts a new period.
TEST(CountedWarningsTest, AKindIsSaidOnceAPeriodWithTheCountBetween) {
    eng::testing::LogCapture logs;
    eng::CountedWarnings warnings("relay");
    for (int i = 0; i < 1000; ++i) {
        warnings.Warn("dropped", "line " + std::to_string(i) + " dropped", 0.001 * i);
    }
    warnings.Warn("refused", "a logon refused", 0.5);
    EXPECT_EQ(logs.Lines().size(), 2u) << "the first of each kind, at once";
    warnings.Flush(0.9);
    EXPECT_EQ(logs.Lines().size(), 2u) << "the period has not ended";
    warnings.Flush(1.0);
    ASSERT_EQ(logs.Lines().size(), 3u);
    EXPECT_EQ(logs.Lines()[0].text, "relay: line 0 dropped");
    EXPECT_EQ(logs.Lines()[1].text, "relay: a logon refused");
    EXPECT_EQ(logs.Lines()[2].text, "relay: 999 more of \"dropped\" in the last 1 s (1000 in all)");
    EXPECT_EQ(logs.Lines()[2].level, eng::LogLevel::Warning);
    // The next period's first is said at once; a clock set back is a new period too.
    warnings.Warn("dropped", "line 1000 dropped", 1.2);
    warnings.Warn("dropped", "line 1001 dropped", 0.1);
    EXPECT_EQ(logs.Lines().size(), 5u);
    EXPECT_EQ(warnings.Total("dropped"), 1002u);
    EXPECT_EQ(warnings.Total("refused"), 1u);
    EXPECT_EQ(warnings.Total("never"), 0u);
}

}  // namespace
