// The league record's tier vocabulary, counters, season window and reset, and the opponent's reset.
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NPvpInfo.h"
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the league records as plain values, with no server or scene. Tier names and step numbers
// are compared against a table that includes mismatched and out-of-range values. The newcomer and
// season checks probe both sides of their limits, the latter under a clock the fixture replaces.
// The two reset tests fill a record with values other than its defaults, call Clear, and check
// which fields survive.
TEST(LeagueRecordTest, TierNamesGiveTheGroupEmblemAndTheStepWithinIt) {
    struct Case {
        TierGroup group;
        Tier tier;
        const char* groupSprite;
        const char* tierSprite;
        std::int32_t number;
    } cases[] = {
        {TierGroup::Brons, Tier::None, "challenge_bronze", "", 0},
        {TierGroup::Brons, Tier::Brons_5, "challenge_bronze", "tier_5", 5},
        {TierGroup::Brons, Tier::Brons_1, "challenge_bronze", "tier_1", 1},
        {TierGroup::Silver, Tier::Silver_4, "challenge_silver", "tier_4", 4},
        {TierGroup::Gold, Tier::Gold_3, "challenge_gold", "tier_3", 3},
        {TierGroup::Platinum, Tier::Platinum_2, "challenge_platinum", "tier_2", 2},
        {TierGroup::Diamond, Tier::Diamond_1, "challenge_diamond", "tier_1", 1},
        {TierGroup::Champion, Tier::Champion, "challenge_challenge", "", 1},
        {TierGroup::None, Tier::None, "challenge_unRank", "", 0},
        // A tier of another group names no step of this one.
        {TierGroup::Silver, Tier::Gold_5, "challenge_silver", "", 5},
        {static_cast<TierGroup>(9), static_cast<Tier>(40), "challenge_unRank", "", 0},
    };
    for (const Case& c : cases) {
        // Both outputs start with a marker, so a call that leaves one unwritten fails even where
        // the expected name is empty.
        std::string groupSprite = "stale";
        std::string tierSprite = "stale";
        NPvpInfo::GetTierNames(c.group, c.tier, groupSprite, tierSprite);
        EXPECT_EQ(groupSprite, c.groupSprite) << static_cast<int>(c.tier);
        EXPECT_EQ(tierSprite, c.tierSprite) << static_cast<int>(c.tier);
        // The number comes from the tier alone, without the group. That is why silver with Gold_5
        // still gives 5 though it has no step sprite, and the champion gives 1.
        EXPECT_EQ(NPvpInfo::ConvertTierNum(c.tier), c.number) << static_cast<int>(c.tier);
    }
    // A value below the enum's range gives 0, just as 40 above it does.
    EXPECT_EQ(NPvpInfo::ConvertTierNum(static_cast<Tier>(-1)), 0);
}

TEST(LeagueRecordTest, ANewcomerHasPlayedFewerThanTenBattles) {
    NPvpInfo info;
    info.m_WinCount = 4;
    info.m_LoseCount = 3;
    info.m_DrawCount = 2;
    // 4 wins, 3 losses and 2 draws make 9, so draws count as battles played.
    EXPECT_EQ(info.TotlaGameCount(), 9u);
    EXPECT_TRUE(info.IsNewbie());
    // One more draw makes exactly 10, the first total that is no longer a newcomer's.
    info.m_DrawCount = 3;
    EXPECT_FALSE(info.IsNewbie());
}

// Replaces the global clock, so a test sets the time by assigning m_Now.
class LeagueSeasonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback reads m_Now on each call, so a later assignment takes effect without
        // setting the clock again.
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
    }
    // The callback holds this fixture's pointer and must be gone before the fixture is destroyed.
    void TearDown() override { eng::DateTime::SetClock({}); }
    eng::DateTime m_Now = eng::DateTime(2026, 6, 1, 12, 0, 0);
};

TEST_F(LeagueSeasonTest, TheSeasonRunsFromItsStartToItsEndBothIncluded) {
    NPvpInfo info;
    // Neither time has been set yet, and such a record must not count as a running season.
    EXPECT_FALSE(info.IsSeason()) << "before the first record";
    info.m_SeasonStartTime = eng::DateTime(2026, 6, 1, 0, 0, 0);
    info.m_SeasonEndTime = eng::DateTime(2026, 6, 8, 0, 0, 0);
    struct Case {
        eng::DateTime now;
        bool season;
    } cases[] = {
        {eng::DateTime(2026, 5, 31, 23, 59, 59), false}, {eng::DateTime(2026, 6, 1, 0, 0, 0), true},
        {eng::DateTime(2026, 6, 4, 0, 0, 0), true},      {eng::DateTime(2026, 6, 8, 0, 0, 0), true},
        {eng::DateTime(2026, 6, 8, 0, 0, 1), false},
    };
    // The cases sit one second apart at the edges: 23:59:59 on 31 May is out and midnight is in;
    // midnight on 8 June is in and 00:00:01 is out.
    for (const Case& c : cases) {
        m_Now = c.now;
        EXPECT_EQ(info.IsSeason(), c.season) << c.now.Ticks();
    }
}

// The two reward rows are not treated alike: m_SeasonRewardId drops to 0, while m_SeasonRewardId2
// and both data ids stay. A change to Clear has to keep that difference.
TEST(LeagueRecordTest, ClearForgetsTheStandingButKeepsTheSeasonAndItsRewardRows) {
    NPvpInfo info;
    info.m_SeasonID = 7;
    info.m_SeasonRewardDataId = 3;
    info.m_SeasonRewardId = 2;
    info.m_SeasonRewardDataId2 = 4;
    info.m_SeasonRewardId2 = 5;
    info.m_SeasonJoin = true;
    info.m_PvpOverallRank = 12;
    info.m_WinCount = 3;
    info.m_SuccessiveWinCount = 2;
    info.m_SeasonEndTime = eng::DateTime(2026, 1, 1, 0, 0, 0);
    info.SetPvpTier(Tier::Gold_2);
    info.Clear();
    EXPECT_EQ(info.m_SeasonID, 7u);
    EXPECT_EQ(info.m_SeasonRewardDataId, 3u);
    EXPECT_EQ(info.m_SeasonRewardDataId2, 4u);
    EXPECT_EQ(info.m_SeasonRewardId2, 5u);
    EXPECT_EQ(info.m_SeasonRewardId, 0u);
    EXPECT_FALSE(info.m_SeasonJoin);
    EXPECT_EQ(info.m_PvpOverallRank, 0);
    EXPECT_EQ(info.m_WinCount, 0u);
    EXPECT_EQ(info.m_SuccessiveWinCount, 0u);
    EXPECT_EQ(info.PvpTier(), Tier::None);
    // The end time goes back to the default value, so the "season" that is kept is its number and
    // not its dates.
    EXPECT_EQ(info.m_SeasonEndTime, eng::DateTime());
}

// The formation level stays at 3 while the opponent's number, name and points are emptied.
TEST(LeagueRecordTest, TheOpponentsClearKeepsItsFormation) {
    NPvpEnemyInfo enemy;
    enemy.m_Seq = 9;
    enemy.m_NickName = "rival";
    enemy.m_PvpPoint = 300;
    enemy.m_FormationLevel = 3;
    enemy.Clear();
    EXPECT_EQ(enemy.m_Seq, 0u);
    EXPECT_TRUE(enemy.m_NickName.empty());
    EXPECT_EQ(enemy.m_PvpPoint, 0u);
    EXPECT_EQ(enemy.m_FormationLevel, 3);
}

}  // namespace
