// The stand-in's raid rules: an attack takes only what the shared boss has left, and raids come with their
// open window.
#include "testing/gameserver/RaidRules.h"

#include <gtest/gtest.h>

namespace {

using testing_gameserver::RaidDamageTaken;

TEST(RaidDamageRulesTest, AnAttackTakesNoMoreThanTheBossHasLeft) {
    struct Case {
        std::int64_t left;
        std::uint64_t damage;
        std::int64_t taken;
    };
    for (const Case& c :
         {Case{1000, 300, 300}, Case{1000, 1000, 1000}, Case{1000, 5000, 1000}, Case{0, 700, 0},
          Case{-5, 700, 0}, Case{6'000'000'000LL, 18'000'000'000'000'000'000ULL, 6'000'000'000LL}}) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(RaidDamageTaken(c.left, c.damage), c.taken);
    }
}

TEST(RaidDamageRulesTest, ListedRaidsAreOpenAroundNow) {
    const eng::DateTime now(2026, 12, 30, 12, 0, 0);
    const testing_gameserver::RaidWindow window = testing_gameserver::RaidOpenWindow(now);
    EXPECT_LT(window.start, now);
    EXPECT_GT(window.end, now);
}

}  // namespace
