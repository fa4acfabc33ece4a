#include "client/battle/NCardManager.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "tests/client/battle/TeamFixture.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

using team::Hero;
using team::Placed;

// Stat row 500: AD 100, AP 50, armor 30, resist 20, life 10 000, mana 1 000, so that its stat terms are
// 100 + 50 + 30 + 20 + 20 + 5 = 225; rows 501 and 502 differ in life only (10 499 and 10 500). Skills 9001
// (an ultimate), 9002 (an active skill), 9003 (deals no damage, with a self and a target buff), 9005 (plain).
// Heroes: 301 (grade 3) and 304 (grade 4) with active 9002 and ultimate 9001; 310, 311 and 312 (grade 4) on
// rows 500, 501 and 502 without skills; 320 (grade 4) with active 9003; 321 (grade 3) with active 9005 and
// ultimate 9003. Items 5005 and 5006 are weapons of grades 5 and 6. A level-1 hero's level term is
// floor(13 x 1.3) = 16 at grade 3 and floor(13 x 1.4) = 18 at grade 4.
class BattlePowerTest : public team::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        std::vector<NAbilityData> stats(3);
        const int lives[] = {10000, 10499, 10500};
        for (int i = 0; i < 3; ++i) {
            stats[i].m_AbilityIndex = 500 + i;
            stats[i].m_InitAD = 100;
            stats[i].m_InitAP = 50;
            stats[i].m_InitArmor = 30;
            stats[i].m_InitResist = 20;
            stats[i].m_InitHP = lives[i];
            stats[i].m_InitMana = 1000;
        }
        SetAbilityRows(stats);
        std::vector<NSkillData> skills(4);
        const int ids[] = {9001, 9002, 9003, 9005};
        for (int i = 0; i < 4; ++i) {
            skills[i].m_SkillIndex = ids[i];
        }
        skills[2].m_DamageDisable = true;
        skills[2].m_SelfBuffDataId = 1;
        skills[2].m_TarBuffDataId = 2;
        SetSkillRows(skills);
        SetCardRows({Row(301, 3, 500, 9002, 9001), Row(304, 4, 500, 9002, 9001), Row(310, 4, 500, 0, 0),
                     Row(311, 4, 501, 0, 0), Row(312, 4, 502, 0, 0), Row(320, 4, 500, 9003, 0),
                     Row(321, 3, 500, 9005, 9003)});
        std::vector<NItemData> items(2);
        for (int i = 0; i < 2; ++i) {
            items[i].m_ItemIndex = 5005 + i;
            items[i].m_ItemType = NItemType::Weapon;
            items[i].m_ItemGrade = static_cast<std::uint8_t>(5 + i);
        }
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::move(items),
                                  &NItemData::m_ItemIndex);
    }

    static NCardData Row(int index, int grade, int stats, int active, int ultimate) {
        NCardData row;
        row.m_CardIndex = index;
        row.m_InitGrade = grade;
        row.m_AbilityDataId = stats;
        row.m_ActiveSkillDataId0 = active;
        row.m_UltimateSkillDataId = ultimate;
        return row;
    }

    static std::shared_ptr<NCardInstance> Edited(std::uint32_t index,
                                                 const std::function<void(NetCardInfo&)>& edit) {
        NetCardInfo record(index);
        record.card_seq = 7000 + index;
        edit(record);
        return std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
    }
};

TEST_F(BattlePowerTest, OneHeroScoresItsSkillsGrowthEquipmentAndStats) {
    // Points enough for the top enhance level, which is where grade 5 stops.
    const std::uint32_t topPoints = static_cast<std::uint32_t>(NDataManager::GetItemEnhancePoint(5, 10));
    const int top = NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL;
    struct Case {
        const char* name;
        std::uint32_t index;
        std::function<void(NetCardInfo&)> edit;
        bool exceptAbility;
        int expected;
    };
    const auto none = [](NetCardInfo&) {};
    const Case cases[] = {
        // 225 + 16 + active 43 + its level 7; the grade-3 ultimate adds nothing.
        {"grade 3 ultimate left out", 301, none, false, 291},
        // 225 + 18 + 50 + ultimate 63 + its level 7.
        {"grade 4 ultimate counted", 304, none, false, 363},
        {"successor level 2", 304, [](NetCardInfo& r) { r.card_heir_level = 2; }, false, 363 + 500},
        {"potential level 1", 304, [](NetCardInfo& r) { r.potential_point = 4000; }, false, 363 + 220},
        {"no skills", 310, none, false, 243},
        {"items of grades 5 and 6 at the top enhance and 0", 310,
         [&](NetCardInfo& r) {
             NetItemInfo first;
             first.item_seq = 1;
             first.item_index = 5005;
             first.item_enhance_point = topPoints;
             NetItemInfo second;
             second.item_seq = 2;
             second.item_index = 5006;
             r.equip_items = std::vector<NetItemInfo>{first, second};
         },
         false, 243 + 11 * 11 + 3 * top},
        {"life 10 499 gives 20 points", 311, none, false, 243},
        {"life 10 500 gives 21 points", 312, none, false, 244},
        {"stats left out at life 10 499", 311, none, true, 18},
        {"stats left out at life 10 500", 312, none, true, 18},
    };
    for (const Case& c : cases) {
        auto hero = Edited(c.index, c.edit);
        EXPECT_EQ(
            NCardManager::GetCardBattleAbility(hero.get(), nullptr, {}, NTeamFlag::User, c.exceptAbility),
            c.expected)
            << c.name;
    }
    EXPECT_EQ(NCardManager::GetCardBattleAbility(nullptr, nullptr, {}, NTeamFlag::User, false), 0);
}

// Life is 64-bit: a unit of five billion life counts ten million points, not what 32 bits leave of it.
TEST_F(BattlePowerTest, LifeBeyond32BitsCountsWhole) {
    team::StatAbility::sm_LifeMax = 5'000'000'000;
    auto hero = Hero(1, 310);
    EXPECT_EQ(NCardManager::GetCardBattleAbility(hero.get(), nullptr, {}, NTeamFlag::User, false),
              100 + 50 + 30 + 20 + 10'000'000 + 5 + 18);
}

TEST_F(BattlePowerTest, DeckSumsItsHeroesAndSkipsEmptyEntries) {
    const std::vector<std::shared_ptr<NCardInstance>> deck = {Hero(1, 304), nullptr, Hero(2, 310), nullptr,
                                                              Hero(3, 301)};
    EXPECT_EQ(NCardManager::GetTotalDeckBattleAbility(deck, {}, true, NTeamFlag::User), 363 + 243 + 291);
    EXPECT_EQ(NCardManager::GetTotalDeckBattleAbility({}, {}, true, NTeamFlag::User), 0);
}

TEST_F(BattlePowerTest, SupportScoreCountsBuffsAndHarmlessSkills) {
    struct Case {
        const char* name;
        std::uint32_t index;
        int expected;
    };
    const Case cases[] = {
        {"harmless skill with a self and a target buff", 320, 30 + 20 + 100},
        {"grade 3 ultimate left out, plain active", 321, 0},
        {"no skills", 310, 0},
    };
    for (const Case& c : cases) {
        auto hero = Hero(1, c.index);
        EXPECT_EQ(NCardManager::GetCardSupportAbility(hero.get()), c.expected) << c.name;
    }
    EXPECT_EQ(NCardManager::GetCardSupportAbility(nullptr), 0);
}

TEST_F(BattlePowerTest, NoUnitTemplateScoresZeroAndSaysWhy) {
    m_Constants->NPlayerPrefab.reset();
    auto hero = Hero(1, 304);
    EXPECT_EQ(NCardManager::GetCardBattleAbility(hero.get(), nullptr, {}, NTeamFlag::User, false), 0);
    EXPECT_TRUE(m_Log->Contains(eng::LogLevel::Error, "NConstants.sm_Instance.NPlayerPrefab is null."));
}

// Outside a battle the rated copy (seq 0) is nobody's hero: the master's leader skill does not reach it,
// while its formation in the hero screen and its costume do.
TEST_F(BattlePowerTest, OutsideBattleOnlyFormationAndCostumeBuffsCount) {
    team::SetBuffRows(*m_Data, {7001, 7002});
    std::vector<NSkillData> skills(3);
    skills[0].m_SkillIndex = 9010;  // the master's leader skill: target buff 7001
    skills[0].m_TarBuffDataId = 7001;
    skills[1].m_SkillIndex = 989050;  // FormationType_32's front line: self buff 7002
    skills[1].m_SelfBuffDataId = 7002;
    skills[2].m_SkillIndex = 9002;
    SetSkillRows(skills);
    NCardData leaderRow = Row(330, 4, 500, 0, 0);
    leaderRow.m_LeaderSkillDataId = 9010;
    SetCardRows({Row(310, 4, 500, 0, 0), leaderRow});
    auto* account = eng::SceneObject::Create("Account")->AddComponent<NUserInstance>();
    account->MasterCardInst = Hero(99, 330);
    auto* session = eng::SceneObject::Create("Session")->AddComponent<NSession>();

    auto own = Hero(1, 310, {Placed(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1)});
    NCardTroopInven::TroopDic().TroopJoin(own);
    session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    // 243 and one buff (the front-line formation skill) of 1000.
    EXPECT_EQ(NCardManager::GetCardBattleAbility(own.get(), nullptr, {}, NTeamFlag::User, false), 1243);

    // The hero itself, as a unit of the player's side, does take the leader's buff.
    NPlayer* unit = MakeUnit(own, NTeamFlag::User);
    unit->m_Ability->BuildAbility(own.get());
    EXPECT_EQ(Stats(unit).Carried(), (std::vector<int>{7002, 7001}));
}

TEST_F(BattlePowerTest, ScoreIsRememberedUntilTheHeroChanges) {
    auto hero = Hero(1, 304);
    const int first = NCardManager::GetCardBattleAbility(hero.get(), nullptr, {}, NTeamFlag::User, false);
    const int builds = team::StatAbility::sm_Builds;
    EXPECT_EQ(NCardManager::GetCardBattleAbility(hero.get(), nullptr, {}, NTeamFlag::User, false), first);
    EXPECT_EQ(team::StatAbility::sm_Builds, builds) << "the second ask is answered without a build";

    hero->SetSuccessorLevel(1);
    EXPECT_EQ(NCardManager::GetCardBattleAbility(hero.get(), nullptr, {}, NTeamFlag::User, false),
              first + 250);
    EXPECT_EQ(team::StatAbility::sm_Builds, builds + 1);
}

// An enemy hero takes its stage's level apart from its record: a score remembered at one level is not the
// score at another.
TEST_F(BattlePowerTest, ALevelSetApartFromTheRecordIsScoredAnew) {
    auto low = Hero(1, 304);
    low->SetLevel(1);
    auto high = Hero(1, 304);
    high->SetLevel(20);
    const int first = NCardManager::GetCardBattleAbility(low.get(), nullptr, {}, NTeamFlag::Enemy, false);
    const int second = NCardManager::GetCardBattleAbility(high.get(), nullptr, {}, NTeamFlag::Enemy, false);
    EXPECT_GT(second, first);
    EXPECT_EQ(NCardManager::GetCardBattleAbility(low.get(), nullptr, {}, NTeamFlag::Enemy, false), first);
}

TEST_F(BattlePowerTest, OneDummyUnitIsPooledAndASecondCallerGetsItsOwn) {
    NPlayer* first = NCardData::GetDummyPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(first->TeamFlag(), NTeamFlag::User);
    NPlayer* second = NCardData::GetDummyPlayer();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    eng::Ref<NPlayer> secondRef(second);
    NCardData::ReturnDummyPlayer(second);
    first->SetCardInst(Hero(1, 304));
    NCardData::ReturnDummyPlayer(first);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(secondRef) << "a unit beside the pool is destroyed";

    NPlayer* again = NCardData::GetDummyPlayer();
    EXPECT_EQ(again, first) << "the pooled unit comes back";
    EXPECT_EQ(again->CardInst(), nullptr) << "without the last caller's hero";
    NCardData::ReturnDummyPlayer(again);
}

}  // namespace
