#include "client/content/NContentHooks.h"
#include "client/data/NAbilityData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NTroopDic.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetTroopCardChange.h"
#include "tests/client/battle/TeamFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using team::Hero;
using team::Placed;

constexpr TroopType kBase = TroopType::Troop_Base;
constexpr NTroopsNo kT1 = NTroopsNo::TroopsNo_1;
constexpr NTroopsNo kT2 = NTroopsNo::TroopsNo_2;

// In the hero screen a base-troop hero on a front-line slot (1 or 2 of the default formation) takes a
// formation buff worth 1000; the back line has none. Heroes: A (row 304, power 363) in slot 4 and B (row
// 310, power 243) in slot 2 of troop 1; E (row 301, power 291) in slot 1 of troop 2, which is not the
// troop in use, so E's rated copy stands nowhere and takes no formation buff; C (row 301) in no troop.
class TroopBattlePointTest : public team::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        // The troop's power is the battle's, asked through the model's query; the fixture installed the
        // battle's hooks on empty lists, so the model's join them once.
        NContentHooks::InstallModel();
        NAbilityData stats;
        stats.m_AbilityIndex = 500;
        stats.m_InitAD = 100;
        stats.m_InitAP = 50;
        stats.m_InitArmor = 30;
        stats.m_InitResist = 20;
        stats.m_InitHP = 10000;
        stats.m_InitMana = 1000;
        SetAbilityRows({stats});
        team::SetBuffRows(*m_Data, {7050});
        std::vector<NSkillData> skills(3);
        skills[0].m_SkillIndex = 9001;
        skills[1].m_SkillIndex = 9002;
        skills[2].m_SkillIndex = 989050;
        skills[2].m_SelfBuffDataId = 7050;
        SetSkillRows(skills);
        SetCardRows({Row(301, 3, 9002, 9001), Row(304, 4, 9002, 9001), Row(310, 4, 0, 0)});
        eng::SceneObject::Create("Account")->AddComponent<NUserInstance>();
        eng::SceneObject::Create("Session")->AddComponent<NSession>()->SetCurrentStage(
            NSceneStage::SceneStage_Hero);
        m_A = Hero(1, 304, {Placed(kBase, kT1, 4)});
        m_B = Hero(2, 310, {Placed(kBase, kT1, 2)});
        m_E = Hero(3, 301, {Placed(kBase, kT2, 1)});
        m_C = Hero(4, 301);
        for (const auto& hero : {m_A, m_B, m_E, m_C}) {
            Heroes().TroopJoin(hero);
        }
    }
    static NCardData Row(int index, int grade, int active, int ultimate) {
        NCardData row;
        row.m_CardIndex = index;
        row.m_InitGrade = grade;
        row.m_AbilityDataId = 500;
        row.m_ActiveSkillDataId0 = active;
        row.m_UltimateSkillDataId = ultimate;
        return row;
    }
    static NTroopDic& Heroes() { return NCardTroopInven::TroopDic(); }
    static NetTroopCardChange Change(const std::shared_ptr<NCardInstance>& hero, std::uint8_t slot) {
        NetTroopCardChange change;
        change.src_card_seq = hero->CardSeq();
        change.dest_troop_pos = slot;
        return change;
    }

    std::shared_ptr<NCardInstance> m_A, m_B, m_E, m_C;
};

TEST_F(TroopBattlePointTest, BestTroopRatesTheTroopAsTheChangeWouldLeaveIt) {
    struct Case {
        const char* name;
        std::shared_ptr<NCardInstance> hero;
        int slot;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"no hero: troop 1 as it stands", nullptr, 0, 363 + 243 + 1000},
        {"A swaps with B at slot 2", m_A, 2, 363 + 1000 + 243},
        {"A moves to the free front slot 1", m_A, 1, 363 + 1000 + 243 + 1000},
        {"C from outside replaces B at slot 2", m_C, 2, 291 + 1000 + 363},
        {"A taken out leaves B; troop 2 is rated beside it", m_A, 0, 243 + 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Heroes().GetBsetBattlePoint(c.hero, kBase, kT1, c.slot), c.expected) << c.name;
    }
    // The real heroes never move.
    EXPECT_EQ(m_A->GetDeckSlotPos(kBase, kT1), 4);
    EXPECT_EQ(m_B->GetDeckSlotPos(kBase, kT1), 2);
    EXPECT_EQ(m_C->GetDeckSlotPos(kBase, kT1), 0);
}

TEST_F(TroopBattlePointTest, ChangeListsAndTheWholeTypeRateTheirBestTroop) {
    const std::vector<NetTroopCardChange> bothFront = {Change(m_A, 1), Change(m_B, 2)};
    const std::vector<NetTroopCardChange> unknown = {NetTroopCardChange{999, 1}};
    EXPECT_EQ(Heroes().GetBsetBattlePoint(&bothFront, kBase, kT1), 363 + 243 + 2000u);
    EXPECT_EQ(Heroes().GetBsetBattlePoint(nullptr, kBase, kT1), 363 + 243 + 1000u);
    // A list of unknown heroes leaves troop 1 empty, so troop 2 is the best left.
    EXPECT_EQ(Heroes().GetBsetBattlePoint(&unknown, kBase, kT1), 291u);
    EXPECT_EQ(Heroes().GetBsetBattlePoint(kBase), 363 + 243 + 1000u);
    EXPECT_EQ(Heroes().GetBsetBattlePoint(TroopType::Troop_Pvp), 0u) << "no troop of the type has heroes";
    EXPECT_EQ(NCardTroopInven::GetBestTroopBattlePower(), 363 + 243 + 1000u);
}

}  // namespace
