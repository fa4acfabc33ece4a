// The auto-charging counters between the server's answers: the next sync after an answer, after a failure and
// after a drop below the cap, and the count and time texts the top menu shows.
#include "client/model/shop/DaggerInfo.h"
#include "client/model/shop/SkullInfo.h"
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

namespace {

eng::DateTime Noon() {
    return *eng::DateTime::FromParts(2031, 1, 2, 12, 0, 0);
}

class WealthInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::DateTime::SetClock([] { return Noon().Ticks(); });
    }
    void TearDown() override { eng::DateTime::SetClock({}); }
};

TEST_F(WealthInfoTest, AnAnswerSetsTheNextSyncOneIntervalAfterTheLastCharge) {
    struct Case {
        const char* what;
        int lastChargeMinutesAgo;
        std::uint32_t count;
        double nextInSeconds;  // from now
    };
    // The dagger charges every 1800 s up to 5; the server's margin is 5 s.
    const Case cases[] = {
        {"a recent charge", 10, 2, 1800 + 5 - 600},
        {"a charge the server still owes", 40, 2, 10 + 1800 + 5},
        {"at the cap the clock stands as answered", 40, 5, 1800 + 5 - 2400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DaggerInfo dagger;
        dagger.OnSyncReply(c.count, Noon().AddMinutes(-c.lastChargeMinutesAgo), Noon());
        EXPECT_TRUE(dagger.IsReady());
        EXPECT_EQ(dagger.Count(), c.count);
        EXPECT_DOUBLE_EQ((dagger.NextUpdateTime() - Noon()).TotalSeconds(), c.nextInSeconds);
    }
}

TEST_F(WealthInfoTest, AFailedSyncIsRepeatedOnlyBelowTheCap) {
    struct Case {
        std::uint32_t count;
        bool repeated;
    };
    for (const Case& c : {Case{2, true}, Case{5, false}}) {
        SCOPED_TRACE(c.count);
        SkullInfo skull;
        skull.OnSyncReply(c.count, Noon(), Noon());
        skull.OnSyncFailed(Noon());
        EXPECT_FALSE(skull.IsLock());
        EXPECT_FALSE(skull.IsDirty(Noon().AddSeconds(9)));
        EXPECT_EQ(skull.IsDirty(Noon().AddSeconds(10)), c.repeated);
        EXPECT_EQ(skull.IsDirty(Noon().AddDays(1)), c.repeated) << "at the cap nothing marks it due";
    }
}

TEST_F(WealthInfoTest, DroppingBelowTheCapStartsACycleAndTheTextsFollowTheCap) {
    DaggerInfo dagger;
    dagger.OnSyncReply(7, Noon().AddHours(-5), Noon());
    EXPECT_EQ(dagger.DisplayCount(), "7");
    EXPECT_EQ(dagger.DisplayTime(), "") << "no timer at or above the cap";
    dagger.SetCount(4);
    EXPECT_DOUBLE_EQ((dagger.NextUpdateTime() - Noon()).TotalSeconds(), 1805.0);
    dagger.Update_RemainedTime(Noon().AddSeconds(5));
    EXPECT_EQ(dagger.DisplayCount(), "4/5");
    EXPECT_EQ(dagger.DisplayTime(), "30:00");
    // A clock that went back is held to one interval plus the margin.
    dagger.Update_RemainedTime(Noon().AddHours(-2));
    EXPECT_DOUBLE_EQ((dagger.NextUpdateTime() - Noon().AddHours(-2)).TotalSeconds(), 1805.0);
}

}  // namespace
