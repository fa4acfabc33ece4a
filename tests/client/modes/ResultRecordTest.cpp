/*
 * Checks the record that keeps a battle's result for the screens shown after it. A result is
 * handed in through SetbaseInfo, and GetResultGold then adds up its gold by the way each reward
 * was earned. The other tests cover the two ends of the record's life: nothing handed in yet, and
 * everything forgotten by Clear. No server or scene is needed, since the record works on its own
 * values.
 */
#include "client/model/battle/NResultGameData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The final count is far from any amount used here, so a sum taken from it instead of the reward
// count would fail at once.
NetRewardData Gold(NRewardWay way, std::uint32_t count) {
    NetRewardData reward;
    reward.RewardReposit = NRewardReposit::GoldInven;
    reward.RewardWay = way;
    reward.RewardCount = count;
    reward.FinalCount = 999999;
    return reward;
}

// One value carrying two ways at once, which is why the sums have to test flags and not compare
// for equality.
constexpr auto kClearAndFirst = static_cast<NRewardWay>(3);

TEST(ResultRecordTest, GoldIsSplitByTheWaysFlags) {
    struct Case {
        const char* name;
        std::vector<NetRewardData> rewards;
        std::int32_t clear;
        std::int32_t drop;
    };
    // Starts as clear gold and changes nothing but the repository, so that alone must keep its 70
    // out of the sum.
    NetRewardData ruby = Gold(NRewardWay::Clear, 70);
    ruby.RewardReposit = NRewardReposit::RubyInven;
    // The combined value counts as clear gold because its clear flag is set, giving 120, while
    // first alone adds to neither sum. Both kinds of drop go together: 5 + 7 = 12.
    const Case cases[] = {
        {"clear and drop", {Gold(NRewardWay::Clear, 300), Gold(NRewardWay::Drop, 50)}, 300, 50},
        {"a first clear's gold is clear gold", {Gold(kClearAndFirst, 120)}, 120, 0},
        {"first alone is neither", {Gold(NRewardWay::First, 40)}, 0, 0},
        {"drop and epic drop", {Gold(NRewardWay::Drop, 5), Gold(NRewardWay::EpicDrop, 7)}, 0, 12},
        {"other repositories are not gold", {ruby}, 0, 0},
        {"bonus gold is ignored", {Gold(NRewardWay::Bonus, 9)}, 0, 0},
    };
    for (const Case& c : cases) {
        NResultGameData record;
        auto info = std::make_shared<NetGameResultInfo>();
        info->reward_data_list = c.rewards;
        record.SetbaseInfo(info);
        // Starting at -1 shows that both outputs are written even when there is no gold to report.
        std::int32_t clear = -1;
        std::int32_t drop = -1;
        record.GetResultGold(clear, drop);
        EXPECT_EQ(clear, c.clear) << c.name;
        EXPECT_EQ(drop, c.drop) << c.name;
    }
}

// Without a result the getters answer empty or 0, and the guild damage of 55 is dropped because
// there is no result to hold it.
TEST(ResultRecordTest, ARecordWithoutAResultHasNoRewardsAndNoGold) {
    NResultGameData record;
    EXPECT_FALSE(record.result_reward_datas());
    EXPECT_FALSE(record.result_event_reward_datas());
    std::int32_t clear = -1;
    std::int32_t drop = -1;
    record.GetResultGold(clear, drop);
    EXPECT_EQ(clear, 0);
    EXPECT_EQ(drop, 0);
    record.SetGuild_Invade_Damage(55);
    EXPECT_EQ(record.Guild_Invade_Damage(), 0);
}

// Each value is first moved away from its default, so a field left out of Clear would show.
TEST(ResultRecordTest, ClearForgetsEveryValueOfTheEarlierBattle) {
    NResultGameData record;
    record.SetSuccess(true);
    record.SetbaseInfo(std::make_shared<NetGameResultInfo>());
    record.m_LastUserExp = 10;
    record.m_IsFistClear = true;
    record.m_ClearWaveCount = 3;
    record.m_IsBonusExcess = true;
    record.InvadeClearStep = 2;
    record.InvadeLastPoint = 40;
    record.IsFistTierGroupJoin = true;
    record.PvpLastPoint = 1200;
    record.PvpLastGetPoint = -12;
    record.HonorLastPoint = 77;
    record.LastTrophy = 3;
    record.LastBonusTrophy = 1;
    // Both raid numbers are above the 32-bit range, so the fields must be 64 bits wide.
    record.Raid_BossHp = 5'000'000'000ULL;
    record.Raid_Damage = 4'000'000'000LL;
    record.Raid_LastPoint = 9;
    record.Raid_CurPoint = 8;
    record.Clear();
    EXPECT_FALSE(record.Success());
    EXPECT_FALSE(record.baseInfo());
    EXPECT_EQ(record.m_LastUserExp, 0u);
    EXPECT_FALSE(record.m_IsFistClear);
    EXPECT_EQ(record.m_ClearWaveCount, 0);
    EXPECT_FALSE(record.m_IsBonusExcess);
    EXPECT_EQ(record.InvadeClearStep, 0);
    EXPECT_EQ(record.InvadeLastPoint, 0);
    EXPECT_FALSE(record.IsFistTierGroupJoin);
    EXPECT_EQ(record.PvpLastPoint, 0u);
    EXPECT_EQ(record.PvpLastGetPoint, 0);
    EXPECT_EQ(record.HonorLastPoint, 0u);
    EXPECT_EQ(record.LastTrophy, 0u);
    EXPECT_EQ(record.LastBonusTrophy, 0u);
    EXPECT_EQ(record.Raid_BossHp, 0u);
    EXPECT_EQ(record.Raid_Damage, 0);
    EXPECT_EQ(record.Raid_LastPoint, 0);
    EXPECT_EQ(record.Raid_CurPoint, 0);
}

}  // namespace
