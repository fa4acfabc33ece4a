#include "testing/player/BattleWatch.h"

#include "client/battle/NGameManager.h"
#include "client/net/wire/NetGameResultInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_player::BattleWatch;

NetRewardData Reward(NRewardReposit where, std::uint32_t index, std::uint32_t count) {
    NetRewardData reward;
    reward.RewardReposit = where;
    reward.RewardIndex = index;
    reward.RewardCount = count;
    return reward;
}

TEST(BattleWatchTest, TheRewardsReadInOneFixedForm) {
    struct Case {
        const char* name;
        NetGameResultInfo result;
        const char* text;
    };
    NetGameResultInfo full;
    full.reward_clear_gold = 500;
    full.reward_drop_gold = 20;
    full.card_exp = 120;
    full.reward_data_list = {
        Reward(NRewardReposit::ItemInven, 5001, 1), Reward(NRewardReposit::CardInven, 1006, 1),
        Reward(NRewardReposit::GoldInven, 0, 80), Reward(NRewardReposit::RubyInven, 0, 5),
        Reward(NRewardReposit::AccountExpInven, 0, 30)};
    NetGameResultInfo itemOnly;
    itemOnly.reward_data_list = {Reward(NRewardReposit::ItemInven, 5002, 3)};
    const Case cases[] = {
        // Gold granted as a reward row adds to the clear's and the drop's gold.
        {"full", full, "gold 600 exp 120 item 5001x1 hero 1006 RubyInven 0x5 userexp 30"},
        {"item only", itemOnly, "item 5002x3"},
        {"nothing", NetGameResultInfo{}, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleWatch::RewardsText(&c.result), c.text) << c.name;
    }
    EXPECT_EQ(BattleWatch::RewardsText(nullptr), "none");
}

TEST(BattleWatchTest, TheDigestFollowsTheEndStateAndNotTheOrderItWasSeenIn) {
    const std::vector<BattleWatch::UnitEnd> units{
        {0, 1, 1001, 420, {"AttackUp:1:1500", "Shield:1:200"}},
        {0, 2, 1002, 0, {}},
        {1, 1, 1101, 35, {"Stun:1:700"}},
    };
    const std::string digest = BattleWatch::Digest(units);
    EXPECT_EQ(digest.size(), 16u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos) << digest;

    // The same state listed in another order, buffs too, gives the same digest.
    std::vector<BattleWatch::UnitEnd> shuffled{units[2], units[0], units[1]};
    std::swap(shuffled[1].buffs[0], shuffled[1].buffs[1]);
    EXPECT_EQ(BattleWatch::Digest(shuffled), digest);

    // Each part of a unit's state counts.
    struct Change {
        const char* name;
        void (*apply)(std::vector<BattleWatch::UnitEnd>&);
    };
    const Change changes[] = {
        {"hit points", [](std::vector<BattleWatch::UnitEnd>& u) { u[0].hp = 419; }},
        {"a buff's stack", [](std::vector<BattleWatch::UnitEnd>& u) { u[0].buffs[0] = "AttackUp:2:1500"; }},
        {"a buff's time", [](std::vector<BattleWatch::UnitEnd>& u) { u[2].buffs[0] = "Stun:1:716"; }},
        {"a buff gone", [](std::vector<BattleWatch::UnitEnd>& u) { u[0].buffs.pop_back(); }},
        {"the side", [](std::vector<BattleWatch::UnitEnd>& u) { u[1].side = 1; }},
        {"the slot", [](std::vector<BattleWatch::UnitEnd>& u) { u[1].slot = 3; }},
        {"a unit gone", [](std::vector<BattleWatch::UnitEnd>& u) { u.pop_back(); }},
    };
    for (const Change& change : changes) {
        std::vector<BattleWatch::UnitEnd> changed = units;
        change.apply(changed);
        EXPECT_NE(BattleWatch::Digest(changed), digest) << change.name;
    }
}

TEST(BattleWatchTest, TheLineNamesStageResultStarsFramesRewardsAndDigest) {
    EXPECT_EQ(BattleWatch::Line(101001, true, 3, 1239, "gold 500 exp 120", "0123456789abcdef"),
              "battle 101001 won stars 3 frames 1239 rewards gold 500 exp 120 digest 0123456789abcdef");
    EXPECT_EQ(BattleWatch::Line(101002, false, 0, 88, "none", "fedcba9876543210"),
              "battle 101002 lost stars 0 frames 88 rewards none digest fedcba9876543210");
    // Without a battle nothing is told.
    BattleWatch watch([](const std::string&) { ADD_FAILURE() << "no battle, no line"; });
    watch.OnFrame();
    EXPECT_TRUE(watch.Lines().empty());
    EXPECT_EQ(watch.BattleFrames(), 0);
}

// Each battle is told once, also one whose begin the watch never saw between two frames.
TEST(BattleWatchTest, EveryBattleIsToldOnceEvenWithoutItsBeginSeen) {
    eng::testing::ResetEngine();
    std::vector<std::string> told;
    BattleWatch watch([&told](const std::string& line) { told.push_back(line); });
    for (int battle = 0; battle < 2; ++battle) {
        eng::SceneObject* field = eng::SceneObject::Create("Battle");
        auto* manager = field->AddComponent<NGameManager>();
        manager->m_GameState = NGameState::NGameState_GameClear;
        watch.OnFrame();
        watch.OnFrame();
        eng::World::DestroyImmediate(field);
        watch.OnFrame();
    }
    EXPECT_EQ(told.size(), 2u);
    eng::testing::ResetEngine();
}

}  // namespace
