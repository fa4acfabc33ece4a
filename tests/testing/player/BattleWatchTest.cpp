#include "testing/player/BattleWatch.h"

#include "client/battle/NGameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_player::BattleWatch;

TEST(BattleWatchTest, TheRewardsAreWhatTheAccountGainedInOneFixedForm) {
    BattleWatch::Holdings before;
    before.counters = {{"gold", 1000}, {"ruby", 5}, {"honor", 0}, {"trophy", 7}};
    before.userExp = 40;
    before.items = {{5001, 2}};
    before.heroes = {{11, {1001, 100}}, {12, {1002, 0}}};
    struct Case {
        const char* name;
        void (*change)(BattleWatch::Holdings&);
        const char* text;
    };
    const Case cases[] = {
        {"nothing", [](BattleWatch::Holdings&) {}, "none"},
        // One gold grant is counted once, however many fields of the answer named it.
        {"gold", [](BattleWatch::Holdings& h) { h.counters["gold"] = 1650; }, "gold 650"},
        {"everything",
         [](BattleWatch::Holdings& h) {
             h.counters["gold"] = 1600;
             h.counters["honor"] = 20;
             h.counters["trophy"] = 9;
             h.userExp = 70;
             h.items[5001] = 3;
             h.items[5002] = 4;
             h.heroes[11].exp = 150;
             h.heroes[12].exp = 70;
             h.heroes[13] = {1006, 0};
         },
         "gold 600 exp 120 honor 20 trophy 2 userexp 30 item 5001x1 item 5002x4 hero 1006"},
        // A counter that fell (a continue paid in rubies, say) is no gain.
        {"a cost", [](BattleWatch::Holdings& h) { h.counters["ruby"] = 0; }, "none"},
        {"a stack spent and a hero gone",
         [](BattleWatch::Holdings& h) {
             h.items.clear();
             h.heroes.erase(12);
         },
         "none"},
    };
    for (const Case& c : cases) {
        BattleWatch::Holdings after = before;
        c.change(after);
        EXPECT_EQ(BattleWatch::Gains(before, after), c.text) << c.name;
    }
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
    EXPECT_EQ(BattleWatch::Line(1, true, 3, 1239, "gold 500 exp 120", "0123456789abcdef"),
              "battle 1 won stars 3 frames 1239 rewards gold 500 exp 120 digest 0123456789abcdef");
    EXPECT_EQ(BattleWatch::Line(2, false, 0, 88, "none", "fedcba9876543210"),
              "battle 2 lost stars 0 frames 88 rewards none digest fedcba9876543210");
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

// A lost battle that a paid continue raises fights on: the loss is told, and so is the battle's next end; a
// won battle that stands again is not told twice.
TEST(BattleWatchTest, ALossThatAContinueRaisesIsToldAndSoIsItsNextEnd) {
    eng::testing::ResetEngine();
    std::vector<std::string> told;
    BattleWatch watch([&told](const std::string& line) { told.push_back(line); });
    eng::SceneObject* field = eng::SceneObject::Create("Battle");
    auto* manager = field->AddComponent<NGameManager>();
    const auto step = [&](NGameState state) {
        manager->m_GameState = state;
        watch.OnFrame();
    };
    step(NGameState::NGameState_GameBegin);
    step(NGameState::NGameState_BattleBegin);
    step(NGameState::NGameState_GameOver);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(" lost "), std::string::npos) << told[0];
    // The revival puts the battle back in its fight.
    step(NGameState::NGameState_BattleBegin);
    step(NGameState::NGameState_GameClearWait);
    step(NGameState::NGameState_GameClear);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[1].find(" won "), std::string::npos) << told[1];
    step(NGameState::NGameState_BattleBegin);
    step(NGameState::NGameState_GameClear);
    EXPECT_EQ(told.size(), 2u) << "a win is told once";
    eng::World::DestroyImmediate(field);
    eng::testing::ResetEngine();
}

// A battle whose clock runs is fighting, however quiet: the clock moves while its play time changes in a
// running state, and not when it stands, when the battle is over or when there is none.
TEST(BattleWatchTest, TheBattleClockMovesWhileTheBattleRuns) {
    eng::testing::ResetEngine();
    testing_player::BattleClock clock;
    EXPECT_FALSE(clock.Moved()) << "no battle";
    eng::SceneObject* field = eng::SceneObject::Create("Battle");
    auto* manager = field->AddComponent<NGameManager>();
    manager->m_GameState = NGameState::NGameState_BattleBegin;
    manager->SetPlayTime(1.0f);
    EXPECT_FALSE(clock.Moved()) << "the first look has nothing to compare";
    manager->SetPlayTime(1.5f);
    EXPECT_TRUE(clock.Moved());
    EXPECT_FALSE(clock.Moved()) << "a clock that stands";
    manager->m_GameState = NGameState::NGameState_GameOver;
    manager->SetPlayTime(2.0f);
    EXPECT_FALSE(clock.Moved()) << "the battle is over";
    eng::World::DestroyImmediate(field);
    EXPECT_FALSE(clock.Moved());
    eng::testing::ResetEngine();
}

}  // namespace
