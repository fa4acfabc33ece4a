// The role markers monsters of the game's own stages carry, by their class in the wave and their job.
#include "client/battle/NGameManager.h"
#include "client/data/NTroopData.h"
#include "client/net/NSession.h"
#include "tests/client/battle/TeamFixture.h"
#include "tests/support/BattleAttempt.h"

#include <gtest/gtest.h>

namespace {

using team::Hero;

constexpr int kTroop = 960;

class RoleMarkerTest : public team::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        team::SetBuffRows(*m_Data, {81001, 82001, 83001, 84001, 85001, 86001});
        std::vector<NCardData> rows;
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
        bool own;
        int marker;  // 0: none
    };
    using M = NGameMode;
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
        SetUp();
        if (c.battle) {
            eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        }
        testsupport::SetTriedMode(c.mode);
        SetWaveTroop(c.cardIndex, c.classId);
        auto hero = Hero(77, static_cast<std::uint32_t>(c.cardIndex));
        if (c.own) {
            NCardTroopInven::TroopDic().TroopJoin(hero);
        }
        NPlayer* unit = MakeUnit(hero, NTeamFlag::Enemy);
        unit->m_Ability->BuildMonsterMarker();
        const std::vector<int> carried = Stats(unit).Carried();
        EXPECT_EQ(carried, c.marker ? std::vector<int>{c.marker} : std::vector<int>{}) << c.name;
        TearDown();
    }
}

}  // namespace
