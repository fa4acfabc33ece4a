// The role markers monsters of the game's own stages carry, by their class in the wave and their job.
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/data/NTroopData.h"
#include "client/net/session/NSession.h"
#include "tests/client/battle/TeamFixture.h"
#include "tests/support/BattleAttempt.h"

#include <gtest/gtest.h>

namespace {

using team::Hero;

// SetUp gives this index to the session and SetWaveTroop gives it to the one row of the troop
// table. The two must agree, or the session's troop has no row from which to read a class.
constexpr int kTroop = 960;

// Prepares what a marker is chosen from: buff rows for the six markers, one card row for each of
// four jobs, and the session's troop. SetWaveTroop adds the class and must run before the unit
// builds its marker.
class RoleMarkerTest : public team::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        team::SetBuffRows(*m_Data, {81001, 82001, 83001, 84001, 85001, 86001});
        std::vector<NCardData> rows;
        // One card for each job lets a case choose the job by card index alone, for example 402
        // for a mage. 404 is a job that earns no marker of its own.
        for (auto [index, job] : std::vector<std::pair<std::uint32_t, NJobType>>{{401, NJobType::Warrior},
                                                                                 {402, NJobType::Mage},
                                                                                 {403, NJobType::Hunter},
                                                                                 {404, NJobType::Core}}) {
            NCardData& row = rows.emplace_back();
            row.m_CardIndex = index;
            row.m_JobType = job;
        }
        SetCardRows(rows);
        eng::SceneObject::Create("Session")->AddComponent<NSession>()->SetRandTroop(0, kTroop);
    }
    // The wave's troop: the hero of that row in slot 1, of that class.
    void SetWaveTroop(int cardIndex, int classId) {
        // Only the first card and class are filled in; the other slots keep their defaults.
        NTroopData troop;
        troop.m_TroopIndex = kTroop;
        troop.m_CardListId0 = cardIndex;
        troop.m_ClassListId0 = classId;
        testsupport::SetTableRows(m_Data->m_TroopDataLoad, m_Data->m_TroopDataMap, {troop},
                                  &NTroopData::m_TroopIndex);
    }
};

TEST_F(RoleMarkerTest, AMonsterCarriesTheMarkerOfItsClassAndJob) {
    struct Case {
        const char* name;
        bool battle;
        NGameMode mode;
        int cardIndex;
        int classId;
        // Puts the hero into the player's collection. The unit still fights on the enemy team, so
        // it is ownership that keeps the marker away.
        bool own;
        int marker;  // 0: none
    };
    using M = NGameMode;
    // Class comes before job: card 401 is a warrior, yet with class 5 it carries 86001 and not
    // 82001. The job counts only for class 0, giving 82001 to warriors, 83001 to hunters and 84001
    // to mages. Classes 7 and 9 give 85001 and 81001 in the modes tried here, and class 3 gives
    // nothing.
    const Case cases[] = {
        {"a warrior", true, M::Adventure, 401, 0, false, 82001},
        {"a mage", true, M::CrystalDungeon, 402, 0, false, 84001},
        {"a hunter", true, M::Story, 403, 0, false, 83001},
        {"a plain monster of another job", true, M::Adventure, 404, 0, false, 0},
        {"a mid-boss", true, M::Infinity, 401, 5, false, 86001},
        {"a boss", true, M::Adventure, 402, 7, false, 85001},
        {"a death temple warrior", true, M::DeathTemple, 401, 0, false, 82001},
        {"a raid boss", true, M::Raid, 404, 9, false, 81001},
        {"another class", true, M::Dragon, 401, 3, false, 0},
        {"a friendly match", true, M::PvPFriend, 401, 0, false, 0},
        {"the player's own hero", true, M::DailyDungeon, 401, 0, true, 0},
        {"no battle", false, M::Adventure, 401, 0, false, 0},
    };
    for (const Case& c : cases) {
        // Each case gets fresh tables and a fresh engine by calling the fixture's own steps. The
        // framework also runs SetUp before the first case and TearDown after the last, so both
        // have to tolerate two runs in a row.
        SetUp();
        if (c.battle) {
            eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        }
        testsupport::SetTriedMode(c.mode);
        SetWaveTroop(c.cardIndex, c.classId);
        // The hero takes the same card index as the troop row, so the unit and the row describe
        // the same monster.
        auto hero = Hero(77, static_cast<std::uint32_t>(c.cardIndex));
        if (c.own) {
            // Joining comes before the unit is made and the marker built, so the ownership is
            // already known at that point.
            NCardTroopInven::TroopDic().TroopJoin(hero);
        }
        NPlayer* unit = MakeUnit(hero, NTeamFlag::Enemy);
        unit->m_Ability->BuildMonsterMarker();
        const std::vector<int> carried = Stats(unit).Carried();
        // Comparing the whole list also catches a second marker carried beside the expected one.
        EXPECT_EQ(carried, c.marker ? std::vector<int>{c.marker} : std::vector<int>{}) << c.name;
        TearDown();
    }
}

// What each marker grants by the stage: W = world - 1 within 0 to 10 (adventure only), F the chapter and D
// the difficulty + 1.
TEST(RoleMarkerFormulaTest, EachMarkerGrowsWithTheStageBeingTried) {
    using T = NBuffType;
    using Formula = float (*)(NBuffType);
    // Plain pointers to the static functions let each row of the table name the formula it asks.
    const Formula raid = &NBuffInstance::GetMobRaidMarker, warrior = &NBuffInstance::GetMobWarriorMarker,
                  hunter = &NBuffInstance::GetMobHunterMarker, mage = &NBuffInstance::GetMobMageMarker,
                  boss = &NBuffInstance::GetMobBossMarker, midBoss = &NBuffInstance::GetMobMidBossMarker;
    struct Case {
        const char* name;
        // When false no game manager is created, and the formula must fall back to its floor.
        bool battle;
        NGameMode mode;
        int world;
        int chapter;
        int difficulty;  // the row's level; D is one more
        Formula formula;
        NBuffType asked;
        float expected;
    };
    // Expected values are left as sums so their parts stay visible. Warrior armor in world 3 is
    // 100 + 4 + 2 = 106; in a tower W is 0, the 100 drops out and 6 remains. Raid life is 2.5
    // times F 4 times D 2 = 20, with no world in it. Boss strong is 16 + 25 = 41 on the stage and
    // 25 without one.
    const Case cases[] = {
        // World 3, chapter 4, difficulty 1 (D 2): W 2, F 4.
        {"raid AD", true, NGameMode::Adventure, 3, 4, 1, raid, T::AD, 4.0f * 3.0f},
        {"raid life ignores the world", true, NGameMode::Adventure, 3, 4, 1, raid, T::Life, 2.5f * 4 * 2},
        {"warrior armor", true, NGameMode::Adventure, 3, 4, 1, warrior, T::Armor, 100.0f + 4 + 2},
        {"warrior life", true, NGameMode::Adventure, 3, 4, 1, warrior, T::Life, 2000.0f + 4 + 5},
        {"hunter AD", true, NGameMode::Adventure, 3, 4, 1, hunter, T::AD, 200.0f + 4 + 2.5f},
        {"hunter AP", true, NGameMode::Adventure, 3, 4, 1, hunter, T::AP, 0.0f},
        {"mage AP", true, NGameMode::Adventure, 3, 4, 1, mage, T::AP, 200.0f + 4 + 2.5f},
        {"mage resist", true, NGameMode::Adventure, 3, 4, 1, mage, T::Resist, 300.0f},
        {"boss life", true, NGameMode::Adventure, 3, 4, 1, boss, T::Life, 10000.0f + 80 + 200},
        {"boss strong", true, NGameMode::Adventure, 3, 4, 1, boss, T::Strong, 16.0f + 25},
        {"mid-boss armor pass", true, NGameMode::Adventure, 3, 4, 1, midBoss, T::ArmorPass, 70.0f},
        {"mid-boss cooling", true, NGameMode::Adventure, 3, 4, 1, midBoss, T::DecCooling, 10.0f},
        // W is clamped: world 1 and 0 give 0, world 12 gives 10; other modes give 0.
        {"world 1", true, NGameMode::Adventure, 1, 4, 1, warrior, T::ArmorPass, 0.0f},
        {"world 0", true, NGameMode::Adventure, 0, 4, 1, warrior, T::ArmorPass, 0.0f},
        {"world 12", true, NGameMode::Adventure, 12, 4, 1, warrior, T::ArmorPass, 200.0f},
        {"a tower's warrior armor", true, NGameMode::Infinity, 3, 4, 1, warrior, T::Armor, 4.0f + 2},
        // Stats without a formula, and the floors without a stage.
        {"armor decrease", true, NGameMode::Adventure, 3, 4, 1, boss, T::ArmorDec, 0.0f},
        {"resist pass percent", true, NGameMode::Adventure, 3, 4, 1, raid, T::ResistPassPersent, 0.0f},
        {"boss strong floor", false, NGameMode::Adventure, 3, 4, 1, boss, T::Strong, 25.0f},
        {"mid-boss strong floor", false, NGameMode::Adventure, 3, 4, 1, midBoss, T::Strong, 15.0f},
        {"raid armor pass floor", false, NGameMode::Adventure, 3, 4, 1, raid, T::ArmorPass, 30.0f},
    };
    for (const Case& c : cases) {
        // Removes the previous case's game manager, which would otherwise make a case without a
        // battle look like one with it.
        eng::testing::ResetEngine();
        if (c.battle) {
            eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        }
        NStageData row;
        row.m_GameMode = c.mode;
        row.m_World = static_cast<NAdvStageDepth>(c.world);
        row.m_Chapter = c.chapter;
        row.m_LevelOfDifficulty = static_cast<NLevelOfDifficulty>(c.difficulty);
        // The row is set for the cases without a battle too, so the floors show that a stage row
        // alone is not enough to apply the stage's figures.
        testsupport::SetTriedStage(row);
        EXPECT_FLOAT_EQ(c.formula(c.asked), c.expected) << c.name;
    }
    // Leaves no manager or tried stage from the last case to the tests that follow.
    eng::testing::ResetEngine();
}

}  // namespace
