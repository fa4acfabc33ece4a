// The trigger rules: by the next tutorial, the scene, the enemy wave, the reward phase and the won stages,
// which tutorial plays from which step; the optional tutorials' order; and the progress queries.
#include "client/data/NDataManager.h"
#include "client/data/NTutoData.h"
#include "client/model/NUserInstance.h"
#include "client/tutorial/NTutorialTriggers.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Scene = NSceneStage;
using Trigger = NTutorialTrigger;

// One row of the ForceRule table. The last three fields have defaults, so a row spells them out
// only when its rule looks at the attempted stage, the base troop or the epic difficulty.
struct StateCase {
    std::string name;
    int next;
    Scene scene;
    // Empty means there is no enemy side at all, which differs from wave 0: with tutorial 1 next
    // in the game scene, wave 0 plays step 1 and an empty wave plays nothing.
    std::optional<int> wave;
    bool reward;
    std::set<int> wonStages;
    Trigger expected;
    // 0 stands for no stage attempt. MakeState derives stageAttempt from it, so a row cannot
    // express an attempt at stage 0.
    int tried = 0;
    bool baseTroop = false;
    bool epic = false;
};

// Turns a table row into the rule's input. A won stage and a cleared tutorial are separate
// questions: wonStages answers only the first, and a test that needs the second replaces
// isTutorialClear afterwards.
NTutorialTriggerState MakeState(const StateCase& c) {
    NTutorialTriggerState s;
    s.next = c.next;
    s.scene = c.scene;
    s.wave = c.wave;
    s.rewardPhase = c.reward;
    s.triedStageIndex = c.tried;
    s.stageAttempt = c.tried != 0;
    s.baseTroopHasHero = c.baseTroop;
    s.lastDifficultyEpic = c.epic;
    // The set is captured by copy, so the returned state stays valid after the row it came from is
    // gone.
    s.isStageClear = [won = c.wonStages](int stage) { return won.count(stage) != 0; };
    s.isTutorialClear = [](int) { return false; };
    return s;
}

const Scene Lobby = Scene::SceneStage_Lobby;
const Scene Game = Scene::SceneStage_Game;
Trigger Play(int t, int s) {
    return Trigger::Play(t, s);
}
// A default trigger means that nothing plays, and comparing against it also requires setLastTower
// to be unset.
Trigger None() {
    return {};
}

TEST(TutorialTriggersTest, TheNextTutorialsRowPicksTheTutorialAndStep) {
    // With 50 next and stage 10 won, the setLastTower flag is expected in all three scenes tried.
    // The lobby plays step 2 and the tower selection step 1, while the hero scene plays nothing
    // yet still carries the flag, so that result is not equal to None().
    Trigger tower = Play(50, 2);
    tower.setLastTower = true;
    Trigger towerScene = Play(50, 1);
    towerScene.setLastTower = true;
    Trigger towerElsewhere = None();
    towerElsewhere.setLastTower = true;
    // Most indices come in a won and an unwon form. The won form plays the tutorial itself, in a
    // scene that fits. The unwon form often falls back to an earlier tutorial: with 40 next,
    // winning stage 4 gives step 3 of 40 in the lobby, while without that win the lobby plays step
    // 2 of 37. From 50 on there is no such fallback in the rows: 50 unwon gives nothing, not even
    // the flag.
    const std::vector<StateCase> cases = {
        {"1 in the lobby", 1, Lobby, {}, false, {}, Play(1, 2)},
        {"1 at wave 0", 1, Game, 0, false, {}, Play(1, 1)},
        {"1 at wave 1", 1, Game, 1, false, {}, None()},
        {"1 without an enemy side", 1, Game, {}, false, {}, None()},
        {"10 at wave 1", 10, Game, 1, false, {}, Play(10, 1)},
        {"10 at wave 0", 10, Game, 0, false, {}, None()},
        {"15 at wave 0", 15, Game, 0, false, {}, Play(15, 1)},
        {"17 at wave 1", 17, Game, 1, false, {}, Play(17, 1)},
        {"17 in the lobby", 17, Lobby, {}, false, {}, Play(17, 2)},
        {"20 won: lobby", 20, Lobby, {}, false, {1}, Play(20, 1)},
        {"20 won: reward phase", 20, Game, 0, true, {1}, Play(20, 1)},
        {"20 won: battle before the reward", 20, Game, 0, false, {1}, None()},
        {"20 unwon: the lobby replays 15's step 2", 20, Lobby, {}, false, {}, Play(15, 2)},
        {"20 unwon: nothing in battle", 20, Game, 0, true, {}, None()},
        {"25 unwon", 25, Lobby, {}, false, {1}, Play(20, 2)},
        {"35 in the lobby", 35, Lobby, {}, false, {}, Play(35, 2)},
        {"35 at stage 3's wave 1 watches",
         35,
         Game,
         1,
         false,
         {},
         Trigger{Trigger::Kind::WatchStage3, 35, 1, false},
         3},
        {"35 at another stage", 35, Game, 1, false, {}, None(), 4},
        {"37 won: reward phase", 37, Game, 2, true, {3}, Play(37, 1)},
        {"37 unwon", 37, Lobby, {}, false, {}, Play(35, 2)},
        {"40 won: lobby step 3", 40, Lobby, {}, false, {4}, Play(40, 3)},
        {"40 unwon", 40, Lobby, {}, false, {}, Play(37, 2)},
        {"43 won: lobby with a troop", 43, Lobby, {}, false, {5}, Play(43, 2), 0, true},
        {"43 won: lobby without a troop", 43, Lobby, {}, false, {5}, None()},
        {"43 won: adventure map", 43, Scene::SceneStage_Aventure, {}, false, {5}, Play(43, 1)},
        {"43 won: reward phase", 43, Game, 0, true, {5}, Play(43, 3)},
        {"43 unwon", 43, Lobby, {}, false, {}, Play(40, 2)},
        {"45 won", 45, Lobby, {}, false, {6}, Play(45, 1)},
        {"45 unwon", 45, Lobby, {}, false, {}, Play(43, 4)},
        {"45 elsewhere", 45, Game, 0, true, {6}, None()},
        {"50 won: lobby", 50, Lobby, {}, false, {10}, tower},
        {"50 won: tower selection", 50, Scene::SceneStage_InfiniteSelect, {}, false, {10}, towerScene},
        {"50 won: another scene", 50, Scene::SceneStage_Hero, {}, false, {10}, towerElsewhere},
        {"50 unwon", 50, Lobby, {}, false, {}, None()},
        {"55 won: challenge scene", 55, Scene::SceneStage_Challenge, {}, false, {20}, Play(55, 1)},
        {"60 won: lobby", 60, Lobby, {}, false, {30}, Play(60, 2)},
        {"65 won: raid scene", 65, Scene::SceneStage_Raid, {}, false, {40}, Play(65, 1)},
        {"70 won: road trial", 70, Scene::SceneStage_RoadTrial, {}, false, {70}, Play(70, 1)},
        {"75 won: invasion", 75, Scene::SceneStage_Invade, {}, false, {110}, Play(75, 1)},
        {"80 won on epic: adventure",
         80,
         Scene::SceneStage_Aventure,
         {},
         false,
         {141},
         Play(80, 1),
         0,
         false,
         true},
        {"80 won, not epic", 80, Lobby, {}, false, {141}, None()},
        {"an index without a rule", 46, Lobby, {}, false, {}, None()},
    };
    for (const StateCase& c : cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's
        // name tells which one failed.
        EXPECT_EQ(NTutorialTriggers::ForceRule(MakeState(c)), c.expected) << c.name;
    }
}

TEST(TutorialTriggersTest, ARuleWhoseTutorialIsClearedPlaysNothing) {
    // Same input as the unwon lobby row for 20 above, which yields step 2 of 15. Only the cleared
    // state differs, so the changed result can come from nothing else.
    StateCase c{"20 cleared", 20, Lobby, {}, false, {}, None()};
    NTutorialTriggerState s = MakeState(c);
    // Only 20 counts as cleared, not 15. The rule therefore has to check the next tutorial itself
    // before it falls back to the earlier one.
    s.isTutorialClear = [](int index) { return index == 20; };
    EXPECT_EQ(NTutorialTriggers::ForceRule(s), None()) << "not even the replay of 15";
}

// These tutorials depend on the scene, an owned item or the attempted stage, not on the next
// tutorial, which stays at its default here.
TEST(TutorialTriggersTest, OptionalTutorialsAreTriedInTheirOrder) {
    struct Case {
        std::string name;
        Scene scene;
        std::set<int> cleared;
        int tried;
        std::optional<int> wave;
        bool crystal;
        bool charm;
        Trigger expected;
    };
    // Stage 30 needs its wave: wave 1 plays 9020 and wave 0 nothing. Stage 40 already plays at
    // wave 0. The crystal and charm scenes each appear with and without the item, to show that
    // entering the scene is not enough.
    const std::vector<Case> cases = {
        {"item make", Scene::SceneStage_ItemMake, {}, 0, {}, false, false, Play(9000, 1)},
        {"item make, cleared", Scene::SceneStage_ItemMake, {9000}, 0, {}, false, false, None()},
        {"skill enhance", Scene::SceneStage_SkillEnhance, {}, 0, {}, false, false, Play(9005, 1)},
        {"devil crystal without one", Scene::SceneStage_DevilCrystal, {}, 0, {}, false, false, None()},
        {"devil crystal with one", Scene::SceneStage_DevilCrystal, {}, 0, {}, true, false, Play(9010, 1)},
        {"stage 30 at wave 1", Game, {}, 30, 1, false, false, Play(9020, 1)},
        {"stage 30 at wave 0", Game, {}, 30, 0, false, false, None()},
        {"stage 40", Game, {}, 40, 0, false, false, Play(9025, 1)},
        {"stage 41", Game, {}, 41, 2, false, false, Play(9030, 1)},
        {"package shop", Scene::SceneStage_ShopPackage, {}, 0, {}, false, false, Play(9035, 1)},
        {"items with a charm", Scene::SceneStage_Item, {}, 0, {}, false, true, Play(9040, 1)},
        {"items without a charm", Scene::SceneStage_Item, {}, 0, {}, false, false, None()},
        {"potential", Scene::SceneStage_HeroPotential, {}, 0, {}, false, false, Play(9045, 1)},
    };
    for (const Case& c : cases) {
        NTutorialTriggerState s;
        s.scene = c.scene;
        s.stageAttempt = c.tried != 0;
        s.triedStageIndex = c.tried;
        s.wave = c.wave;
        s.ownsDevilCrystal = c.crystal;
        s.ownsCharm = c.charm;
        // No row wins a stage, so each expected tutorial must play without any stage win.
        s.isStageClear = [](int) { return false; };
        s.isTutorialClear = [cleared = c.cleared](int index) { return cleared.count(index) != 0; };
        EXPECT_EQ(NTutorialTriggers::OptionalRule(s), c.expected) << c.name;
    }
}

// Covers the decision behind the WatchStage3 trigger, which the rule for 35 returns instead of
// playing a step at once.
TEST(TutorialTriggersTest, StageThreesWatchFiresWhenASideIsHalfDownOrTenSecondsPass) {
    struct Case {
        std::string name;
        // Current strength of the side, compared with the full value passed beside it. Empty means
        // the side no longer exists, which fires just like a heavy loss.
        std::optional<float> own;
        std::optional<float> enemy;
        float running;
        bool fires;
    };
    // The two limits treat equality differently. Of 1000, exactly 500 does not fire and 499 does,
    // so a side must be below half; the time limit is inclusive, so 10.0 fires and 9.99 does not.
    const std::vector<Case> cases = {
        {"both whole", 1000.0f, 2000.0f, 1.0f, false},
        {"own at half", 500.0f, 2000.0f, 1.0f, false},
        {"own below half", 499.0f, 2000.0f, 1.0f, true},
        {"enemy below half", 1000.0f, 999.0f, 1.0f, true},
        {"own gone", std::nullopt, 2000.0f, 1.0f, true},
        {"enemy gone", 1000.0f, std::nullopt, 1.0f, true},
        {"ten seconds", 1000.0f, 2000.0f, 10.0f, true},
        {"just under ten seconds", 1000.0f, 2000.0f, 9.99f, false},
    };
    for (const Case& c : cases) {
        // Full values are fixed at 1000 for the own side and 2000 for the enemy, which puts the
        // enemy's half at 1000 and makes 999 the firing case.
        EXPECT_EQ(NTutorialTriggers::Stage3Fires(1000.0f, c.own, 2000.0f, c.enemy, c.running), c.fires)
            << c.name;
    }
}

// Gives each test a fresh user and a small tutorial table, so the progress queries can be checked
// against known rows.
class TutorialProgressTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NTutoData> rows;
        // The gaps are deliberate inputs for the tests: the row after 10 is 15, the row after 45
        // is 50, and 9000 ends the table. Indices such as 17 and 35 have no row.
        for (int index : {1, 10, 15, 45, 50, 9000}) {
            NTutoData row;
            row.m_TutoIndex = index;
            // Each row gets a single step whose path ends in its own index, so a path in a result
            // shows which tutorial it came from.
            row.m_TutoStepList = {{"bundle/gui/tutorial/Step" + std::to_string(index)}};
            rows.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_TutoDataLoad, m_Data->m_TutoDataMap, rows,
                                  &NTutoData::m_TutoIndex);
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    }
    // Clearing takes two steps in this order: mark the record, which is created if missing, then
    // recompute the last index from the whole list. Recomputing first would miss the tutorial just
    // cleared.
    void Clear(std::uint32_t index) {
        m_User->GetTutorialInfo(index).TutorialState = NTutorialState::TutorialClear;
        m_User->SetLastTutorialIndex(NUserInstance::LastClearedTutorialIndex(*m_User->m_Tutolist));
    }
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
};

// Last index 0 matches no row, so the next one is the table's first, 1. The query for -1 checks
// that an index without a record reads as not cleared.
TEST_F(TutorialProgressTest, ANewPlayerStartsTheChainAtTheFirstRow) {
    EXPECT_TRUE(m_User->IsForceTutorial());
    EXPECT_EQ(m_User->GetLastTutorialIndex(), 0);
    EXPECT_EQ(m_User->GetNextTutorialIndex(), 1);
    EXPECT_FALSE(m_User->IsTutorialClear(1));
    EXPECT_FALSE(m_User->IsTutorialClear(-1));
}

// One user is carried through the whole test, so each expectation builds on the clears before it
// and the order of the calls matters.
TEST_F(TutorialProgressTest, ProgressCountsOnlyIndicesBelow9000) {
    Clear(9000);
    EXPECT_EQ(m_User->GetLastTutorialIndex(), 0) << "a side tutorial is no progress";
    EXPECT_TRUE(m_User->IsTutorialClear(9000));
    // Tutorial 1 is still uncleared, yet the next index is 15: progress follows the last cleared
    // index and does not go back for skipped rows.
    Clear(10);
    EXPECT_EQ(m_User->GetNextTutorialIndex(), 15);
    // Clearing the forced limit itself, 45, is enough to end the forced part; the chain still goes
    // on to 50.
    Clear(NUserInstance::GetForceTutorial());
    EXPECT_EQ(NUserInstance::GetForceTutorial(), 45);
    EXPECT_FALSE(m_User->IsForceTutorial());
    EXPECT_EQ(m_User->GetNextTutorialIndex(), 50);
    Clear(50);
    EXPECT_EQ(m_User->GetNextTutorialIndex(), 9000) << "the table's next row, whatever its group";
}

TEST_F(TutorialProgressTest, TheLastRowLeavesTheLastIndexAsNext) {
    // Set directly because Clear(9000) would leave the last index at 0, as indices from 9000 up
    // are not counted as progress.
    m_User->SetLastTutorialIndex(9000);
    EXPECT_EQ(m_User->GetNextTutorialIndex(), 9000);
}

TEST_F(TutorialProgressTest, AMissingRecordIsMadeOnce) {
    // 17 has no table row, which shows that a progress record does not depend on the table.
    NetTutorialInfo& made = m_User->GetTutorialInfo(17);
    EXPECT_EQ(made.TutorialState, NTutorialState::None);
    // Comparing addresses proves that the second call returns the same record, not an equal copy;
    // the size check below rules out a duplicate entry.
    EXPECT_EQ(&m_User->GetTutorialInfo(17), &made);
    EXPECT_EQ(m_User->m_Tutolist->size(), 1u);
}

TEST_F(TutorialProgressTest, TheOpeningStagesPreloadTheFirstStepsOfTheirTutorials) {
    struct Case {
        std::string name;
        int last;
        int triedStage;
        // Empty means that this combination preloads nothing, which is a different result from a
        // list of paths.
        std::optional<std::vector<std::string>> paths;
    };
    const std::vector<Case> cases = {
        {"the first battle of a new player", 0, 90001,
         std::vector<std::string>{"bundle/gui/tutorial/Step1", "bundle/gui/tutorial/Step10"}},
        {"the first battle after tutorial 1", 1, 90001, std::vector<std::string>{"bundle/gui/tutorial/Step10"}},
        // Kept as it stands: no tutorial 6 exists, so this never matches a real account.
        {"stage 4 after tutorial 6 (no row 35 here)", 6, 4, std::vector<std::string>{""}},
        {"the first battle later in the chain", 10, 90001, std::nullopt},
        {"another stage of a new player", 0, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        // Set anew for each row, so no case depends on the one before it. Setting it directly also
        // allows values such as 6 that have no table row.
        m_User->SetLastTutorialIndex(c.last);
        EXPECT_EQ(m_User->GetTutorialPathList(c.triedStage), c.paths) << c.name;
    }
}

}  // namespace
