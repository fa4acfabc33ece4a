/*
 * Checks what a unit's skill inventory holds and what its skills cost and say. The inventory takes
 * shared records from a hero, finds them by row or index, and can gain more through AppendSkill. A
 * change of hero goes through PushSkillInst, BuildSkill and RestoreSkillInst in that order, since
 * a build replaces the lists and only a backup made before it can bring them back. The unit's
 * ability reads skill levels from the inventory to price a skill, and the tool-tip prints those
 * prices in the terms of a shared term store.
 */
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NSkillInven.h"
#include "client/model/NSkillInstance.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/UnitFieldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using unitfield::UnitFieldTest;

// An empty slot, or a record without a row, becomes 0 in its place, so a gap fails the comparison
// where it occurs and does not shorten the list.
std::vector<int> Rows(const NSkillInven::SkillList& list) {
    std::vector<int> rows;
    for (const auto& skill : list) {
        rows.push_back(skill && skill->m_SkillData ? skill->m_SkillData->m_SkillIndex : 0);
    }
    return rows;
}

TEST_F(UnitFieldTest, TheInventoryTakesTheHerosOwnRecordsSlotBySlot) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    const NCardInstance& hero = *unit->CardInst();
    NSkillInven& skills = *unit->m_SkillInven;
    // The normal base attack and the critical one share a list, in that order.
    EXPECT_EQ(Rows(skills.BaseSkillInstList()), (std::vector<int>{unitfield::kBase, unitfield::kCritical}));
    EXPECT_EQ(
        Rows(skills.ActiveSkillInstList()),
        (std::vector<int>{unitfield::kActive, unitfield::kActive2, unitfield::kActive3, unitfield::kActive4}))
        << "the fifth active slot is not taken";
    // Compares pointers: the inventory holds the hero's own record and not a copy, so a change to
    // one is seen through the other.
    EXPECT_EQ(skills.ActiveSkillInstList()[1], hero.GetSkillInst(NSKillInstType::Skill_Active2));
    EXPECT_EQ(skills.UltimateSkillInst(), hero.GetSkillInst(NSKillInstType::Skill_Ultimate));
    EXPECT_EQ(skills.LeaderSkillInst(), hero.GetSkillInst(NSKillInstType::Skill_Leader));
    EXPECT_FALSE(skills.CrystalSkillInst());

    struct Slot {
        int row;
        NSKillInstType slot;
    };
    // Two rows have no slot: the fifth active skill, which the inventory did not take, and the
    // base attack, which it holds outside the numbered slots.
    const Slot slots[] = {{unitfield::kActive, NSKillInstType::Skill_Active1},
                          {unitfield::kActive3, NSKillInstType::Skill_Active3},
                          {unitfield::kUltimate, NSKillInstType::Skill_Ultimate},
                          {unitfield::kActive5, NSKillInstType::Skill_None},
                          {unitfield::kBase, NSKillInstType::Skill_None}};
    for (const Slot& s : slots) {
        EXPECT_EQ(skills.FindSkillSlot(m_Data->FindSkillData(s.row).get()), s.slot) << s.row;
    }
    EXPECT_EQ(skills.FindSkillSlot(nullptr), NSKillInstType::Skill_None);

    // A copy of the row with the same index is another row: slots go by the row itself.
    const auto twin = std::make_shared<NSkillData>(*m_Data->FindSkillData(unitfield::kActive));
    EXPECT_EQ(skills.FindSkillSlot(twin.get()), NSKillInstType::Skill_None);
    // The instance lookup goes by index, so the twin still leads to the hero's first active
    // record.
    EXPECT_EQ(skills.FindSkillInst(twin.get()), hero.GetSkillInst(NSKillInstType::Skill_Active1));
}

TEST_F(UnitFieldTest, LookUpsPreferBaseAttacksAndCastableSkillsLeavePassivesOut) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    NSkillInven& skills = *unit->m_SkillInven;
    // The first argument is the level the new records get. They go behind the unit's own four, so
    // the first of them is at position 4.
    skills.AppendSkill(2, m_Data->FindCardData(1001).get());
    ASSERT_EQ(skills.ActiveSkillInstList().size(), 4u + 6u) << "its base attack and its five active skills";
    EXPECT_EQ(skills.ActiveSkillInstList()[4]->m_SkillLevel, 2);
    // The appended base attack sits in the active list, so its index now matches two records; the
    // base list has to win.
    EXPECT_EQ(skills.FindSkillInst(unitfield::kBase), skills.BaseSkillInstList()[0]);

    // Row 600 is in no table, so it can be found only through the potential slot it is put in.
    auto passive = std::make_shared<NSkillInstance>(
        std::make_shared<NSkillData>(unitfield::Skill(600, NSkillType::Passive, 0.0f)));
    skills.SetPotentialSkillInst(passive);
    EXPECT_EQ(skills.FindSkillInst(600), passive);
    const NSkillInven::SkillList castable = skills.GetActiveSkillList();
    // Stops here on an empty list, because front() on one is undefined.
    ASSERT_FALSE(castable.empty());
    // The ultimate leads and the ten active skills follow, eleven in all. The passive stays out,
    // though a lookup by index finds it.
    EXPECT_EQ(castable.front(), skills.UltimateSkillInst());
    EXPECT_EQ(castable.size(), 1u + skills.ActiveSkillInstList().size());
    EXPECT_EQ(std::count(castable.begin(), castable.end(), passive), 0);
}

TEST_F(UnitFieldTest, ATransformedUnitGetsItsOwnSkillsBackWithTheirCoolDowns) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    NSkillInven& skills = *unit->m_SkillInven;
    // A copy of the list, not a reference, since the build below replaces what the inventory
    // holds.
    const NSkillInven::SkillList own = skills.ActiveSkillInstList();
    const auto ultimateRow = m_Data->FindSkillData(unitfield::kUltimate);
    skills.OnSkill(ultimateRow.get());
    ASSERT_TRUE(skills.IsSkillCool(ultimateRow.get()));

    // The change: the other hero's records, then the backup, then the other hero's build.
    auto other = std::make_shared<NCardInstance>(1001);
    skills.PushSkillInst(1001);
    skills.BuildSkill(other.get());
    // The cool-down belongs to the record and not to the row: the new hero's ultimate is a new
    // record and starts ready.
    EXPECT_FALSE(skills.IsSkillCool(ultimateRow.get()));
    // Read after the change and compared after the restore, which must leave this slot alone.
    const auto crystal = skills.CrystalSkillInst();
    // 50 frames of 0.1 s let 5 s go by while the ultimate lies in the backup.
    eng::testing::RunFrames(50, 0.1f);

    skills.RestoreSkillInst(1001);
    // The active skills come back as the very same records, in the same order; the ultimate,
    // below, does not.
    EXPECT_EQ(skills.ActiveSkillInstList(), own);
    const auto& ultimate = skills.UltimateSkillInst();
    ASSERT_TRUE(ultimate);
    EXPECT_NE(ultimate, unit->CardInst()->GetSkillInst(NSKillInstType::Skill_Ultimate))
        << "a copy comes back";
    EXPECT_EQ(ultimate->m_SkillType, NSKillInstType::Skill_Ultimate) << "in its own slot";
    EXPECT_NEAR(ultimate->m_CoolProcTime, 5.0f, 1e-3f) << "it cooled down while it waited";
    EXPECT_EQ(skills.LeaderSkillInst()->m_SkillType, NSKillInstType::Skill_Leader);
    EXPECT_EQ(skills.CrystalSkillInst(), crystal) << "the crystal stays";
    // The list exists and is empty. Before a first backup there is no list at all, which is a
    // different state.
    EXPECT_TRUE(skills.SkillBackupInfo() && skills.SkillBackupInfo()->empty());
}

TEST_F(UnitFieldTest, TheNewestBackupOfAHeroComesBackFirst) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    NSkillInven& skills = *unit->m_SkillInven;
    EXPECT_FALSE(skills.SkillBackupInfo()) << "none before the first backup";
    // Restoring with nothing saved is allowed and changes nothing.
    skills.RestoreSkillInst(1001);
    // The active list grows 4, 10, 16. Hero 1001 is saved at 4 and at 10, and hero 7 at 10, on top
    // of both.
    skills.PushSkillInst(1001);
    skills.AppendSkill(1, m_Data->FindCardData(1001).get());
    skills.PushSkillInst(1001);
    skills.PushSkillInst(7);
    skills.AppendSkill(1, m_Data->FindCardData(1001).get());
    ASSERT_EQ(skills.ActiveSkillInstList().size(), 16u);

    // Looks for the newest backup of this hero, not the newest of all, so it passes over hero 7's
    // and returns to 10.
    skills.RestoreSkillInst(1001);
    EXPECT_EQ(skills.ActiveSkillInstList().size(), 10u) << "the second change ends first";
    skills.RestoreSkillInst(1001);
    EXPECT_EQ(skills.ActiveSkillInstList().size(), 4u);
    skills.RestoreSkillInst(1001);
    EXPECT_EQ(skills.ActiveSkillInstList().size(), 4u) << "no backup of the hero is left";
    // Hero 7's backup is still there: a restore removes only the one it used.
    EXPECT_EQ(skills.SkillBackupInfo()->size(), 1u);
}

TEST_F(UnitFieldTest, LevelsComeFromTheHerosServerRecordAndAnInventoryWithoutUnitIgnoresUse) {
    auto hero = std::make_shared<NCardInstance>(1001);
    // The entry gives the first active skill level 3 in the server's record.
    hero->SetSkillInfo({{0, static_cast<std::uint32_t>(unitfield::kActive), 3}});
    NPlayer* unit = MakeUnit({0, 0, 0}, NTeamFlag::User, hero);
    const auto row = m_Data->FindSkillData(unitfield::kActive);
    // The two sources are made to disagree, 2 against 3, to show which one is read.
    unit->m_SkillInven->FindSkillInst(row.get())->m_SkillLevel = 2;
    EXPECT_EQ(unit->m_SkillInven->GetSkillLevel(row.get()), 3) << "the server's level, not the record's";
    // A skill without an entry from the server counts as level 1.
    EXPECT_EQ(unit->m_SkillInven->GetSkillLevel(unitfield::kActive2), 1);

    // An inventory on an object of its own, with no unit beside it. It can still be built from a
    // hero.
    auto* bare = eng::SceneObject::Create("Skills")->AddComponent<NSkillInven>();
    bare->BuildSkill(hero.get());
    bare->BuildSkill(nullptr);
    ASSERT_EQ(bare->ActiveSkillInstList().size(), 4u) << "no hero changes nothing";
    bare->OnSkill(row.get());
    EXPECT_FALSE(bare->IsSkillCool(row.get())) << "no unit to pay for it";
    // The hero it was built from has level 3 on the server, but without a unit that record is not
    // reached and the level falls back to 1.
    EXPECT_EQ(bare->GetSkillLevel(row.get()), 1);
}

// Hero 1001's skills over a term store that knows the tool-tip's terms.
class SkillToolTipTest : public UnitFieldTest {
protected:
    // The term store is shared by the whole process, so sources left in it are cleared before the
    // test's own is added; otherwise another source could answer for the same key.
    void SetUp() override {
        UnitFieldTest::SetUp();
        auto source = std::make_shared<eng::TermSource>("test");
        source->AddTerm("English", "Skill_Fire", "Fireball");
        source->AddTerm("English", "Label_Skill_SpendMp", "Mana {0}");
        source->AddTerm("English", "Label_Skill_SpendHp", "HP {0}");
        source->AddTerm("English", "Label_Skill_SpendHpMp", "HP {0} Mana {1}");
        source->AddTerm("English", "Label_InGame_CoolTime", "Cool");
        source->AddTerm("English", "Time_Label_Second", "s");
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(source);
        eng::TermStore::Get().SetCurrentLanguage("English");
    }
    // Leaves the store empty and without a language, so these terms do not reach other tests, and
    // only then lets the base fixture go.
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        UnitFieldTest::TearDown();
    }
};

TEST_F(SkillToolTipTest, TheToolTipShowsLevelCoolDownAndTheCostTheUnitPays) {
    struct Case {
        const char* name;
        int spendMp;
        int spendHp;
        float coolTime;
        int level;
        std::string expected;
    };
    // Costs are what the unit pays: 100 mana shows as 110 and 50 HP as 55. The third case is level
    // 3 yet costs the same, as the price takes its level from the unit's inventory, where row 700
    // is not found. The level shown and the cool-down come from the instance itself: two levels
    // above the first take 10 s down to 9.
    const Case cases[] = {
        {"mana", 100, 0, 10.0f, 1, "Fireball (Lv 1)\n[7f7f00]Cool : [FF8200]10.0s Mana 110\n\n[ffffff]"},
        {"HP without cool-down", 0, 50, 0.0f, 1, "Fireball (Lv 1)\n\nHP 55 [ffffff]"},
        {"both, shortened by level", 100, 50, 10.0f, 3,
         "Fireball (Lv 3)\n[7f7f00]Cool : [FF8200]9.0s HP 55 Mana 110\n\n[ffffff]"},
        {"no cost, no cool-down", 0, 0, 0.0f, 1, "Fireball (Lv 1)\n\n [ffffff]"},
    };
    NPlayer* unit = MakeUnit({0, 0, 0});
    for (const Case& c : cases) {
        // A new row for each case, kept out of the tables and out of the unit's inventory.
        NSkillData row = unitfield::Skill(700, NSkillType::Use, c.coolTime, 5.0f, c.spendMp);
        row.m_SpendHp = c.spendHp;
        row.m_SkillNSID = "Skill_Fire";
        NSkillInstance skill(std::make_shared<NSkillData>(row));
        skill.m_SkillLevel = c.level;
        EXPECT_EQ(skill.GetSkillToolTip(unit->m_Ability.Get()), c.expected) << c.name;
    }
    EXPECT_EQ(NSkillInstance().GetSkillToolTip(unit->m_Ability.Get()), "") << "no row";
}

// Level 1 already pays the extra ten percent: 100 becomes 110, and level 3 makes it 130. A cost of
// 0 stays 0, and no row costs nothing.
TEST_F(UnitFieldTest, AUnitsOwnSkillCostsTenPercentMorePerLevel) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    const auto row = m_Data->FindSkillData(unitfield::kActive);
    EXPECT_EQ(unit->m_Ability->GetSpendMana(row.get()), 110);
    unit->m_SkillInven->FindSkillInst(row.get())->m_SkillLevel = 3;
    EXPECT_EQ(unit->m_Ability->GetSpendMana(row.get()), 130);
    EXPECT_EQ(unit->m_Ability->GetSpendHp(row.get()), 0);
    EXPECT_EQ(unit->m_Ability->GetSpendMana(nullptr), 0);
}

}  // namespace
