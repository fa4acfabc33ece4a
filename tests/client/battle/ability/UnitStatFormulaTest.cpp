// The stat formulas of a unit: attack time, cooling and strong, skill costs, element affinity, the heal
// rate, the damage type, amplification by mode and the defaults of a unit without a hero.
#include "client/battle/NGameManager.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSuccessorData.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/World.h"
#include "tests/client/battle/ability/AbilityFixture.h"
#include "tests/support/BattleAttempt.h"

#include <gtest/gtest.h>

namespace {

using ability::FixedBuff;

// Checks the figures a unit's ability component reports by changing the table rows and buffs
// beneath it and reading the getters back. The fixture supplies the unit, its hero and the tables.
// A test installs changed rows, hands its buffs to Carry or Apply, and only then asks for a stat.
// Expected values either stand in a case table or are worked out beside the check, with a cast
// wherever the stat is cut to a whole number. The tests that loop share one unit across their
// cases, so every pass has to set whatever its own figure depends on.
class UnitStatFormulaTest : public ability::AbilityFixture {
protected:
    // Hero 1001 with its ability row changed.
    void SetAbilityRow(void (*change)(NAbilityData&)) {
        // The row is copied before it is changed, and the copy becomes the only entry handed to
        // the table. A second call in the same test starts from the row the first one installed,
        // so changes to different fields add up.
        NAbilityData row = *m_Data->FindAbilityData(11);
        change(row);
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {row},
                                  &NAbilityData::m_AbilityIndex);
    }
    // Goes through a static because SetAbilityRow takes a plain function pointer, and a lambda
    // that captured the argument would not convert to one. The static is rewritten on each call
    // before the lambda reads it.
    void SetBaseAttackTime(float seconds) {
        static float s_Seconds = 0.0f;
        s_Seconds = seconds;
        SetAbilityRow([](NAbilityData& row) { row.m_InitAttackSec = s_Seconds; });
    }
    // Builds a buff whose contribution to a stat is known exactly: a ratio of 1 with a value of 0
    // changes nothing, so a test can vary one of the two at a time.
    static std::shared_ptr<NBuffInstance> Fixed(NBuffType type, float ratio, float value) {
        return std::make_shared<FixedBuff>(type, ratio, value);
    }
};

TEST_F(UnitStatFormulaTest, TheAttackTimeIsTheReciprocalOfTheLimitedRate) {
    struct Case {
        float base;
        float percent;
        float seconds;
    };
    // A positive percentage slows the unit. At a base of 1 s the cases fit a rate of 1 - percent /
    // 100: 50 gives 0.5 attacks a second and so 2 s, -100 gives 2 and so 0.5 s. At -300 the rate
    // would be 4 and is held at 2.5, which is 0.4 s; at 100 it would be 0 and the lower limit
    // keeps the division finite.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f},
        {1.0f, 50.0f, 2.0f},
        {1.0f, -100.0f, 0.5f},
        {1.0f, -300.0f, 0.4f},  // the rate stops at 2.5
        {1.0f, 100.0f, 100.0f},
        {1.0f, 250.0f, 100.0f},  // the rate stops at 0.01
        {2.0f, 0.0f, 2.0f},
        // A hero row without a time between attacks attacks as fast as allowed, unless slowed to a halt.
        {0.0f, 0.0f, 0.4f},
        {0.0f, -50.0f, 0.4f},
        {0.0f, 100.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SetBaseAttackTime(c.base);
        // Carry has to replace the buffs of the previous case: the row with a base of 2 s and 0 %
        // expects exactly 2 s right after a case that slowed the unit by 250 %.
        Carry({Fixed(NBuffType::AttSpeedPersent, 1.0f, c.percent)});
        EXPECT_FLOAT_EQ(m_Ability->GetTotalAttSecMax(), c.seconds) << c.base << " s, " << c.percent << " %";
    }
}

TEST_F(UnitStatFormulaTest, CoolingAndStrongReadTheExcessOfTheirFoldOverOne) {
    struct Case {
        float ratio;
        float value;
        float cooling;
        float strong;
    };
    // The fold is ratio x (1 + value). For 1 and 0.2 it is 1.2, so the excess is 0.2: strong
    // reports it as it is and cooling as 20 percent. A ratio of 2 alone leaves an excess of 1,
    // which cooling cuts from 100 to 45. The last row leaves 150, which shows the upper limit of
    // strong, 100.
    const Case cases[] = {
        {1.0f, 0.2f, 20.0f, 0.2f},     {1.0f, 0.6f, 45.0f, 0.6f},  // cooling stops at 45
        {2.0f, 0.0f, 45.0f, 1.0f},     {1.0f, -0.5f, 0.0f, 0.0f},  // neither goes below 0
        {1.0f, 150.0f, 45.0f, 100.0f},
    };
    for (const Case& c : cases) {
        Carry({Fixed(NBuffType::DecCooling, c.ratio, c.value), Fixed(NBuffType::Strong, c.ratio, c.value)});
        // Compared with a tolerance because 1.2f - 1 is not exactly 0.2f, and cooling multiplies
        // that rounding error by 100.
        EXPECT_NEAR(m_Ability->GetTotalCoolingMax(), c.cooling, 1e-4f)
            << c.ratio << " x (1 + " << c.value << ")";
        EXPECT_NEAR(m_Ability->GetTotalStrongMax(), c.strong, 1e-4f)
            << c.ratio << " x (1 + " << c.value << ")";
    }
}

TEST_F(UnitStatFormulaTest, IntegerStatsTruncateAndTheBasesClampTheirRows) {
    // The fatal chance and fatal damage start outside their ranges on purpose, so the base clamps
    // have something to cut: 140 comes down to 100 and -20 comes up to 0.
    SetAbilityRow([](NAbilityData& row) {
        row.m_InitFatalChance = 140.0f;
        row.m_InitFatalDamagePersent = -20.0f;
        row.m_InitHpRegen = 2.5f;
    });
    // The fractions tell truncation from the other roundings: 7.9 would round to 8, and -3.7 would
    // floor to -4.
    Carry({Fixed(NBuffType::Armor, 1.0f, 7.9f), Fixed(NBuffType::Resist_Fire, 1.0f, -3.7f),
           Fixed(NBuffType::CriticalChance, 1.0f, 30.0f), Fixed(NBuffType::LifeRegen, 1.0f, -10.0f),
           Fixed(NBuffType::ArmorPass, 1.5f, 0.0f)});
    EXPECT_EQ(m_Ability->GetTotalArmorMax(), 7);
    EXPECT_EQ(m_Ability->GetTotalResistFireMax(), -3) << "toward zero";
    EXPECT_FLOAT_EQ(m_Ability->GetFatalChanceMax(), 100.0f);
    // The buff's 30 is added to the base after that was clamped, 100 + 30. Clamping only the sum
    // would give 100, and leaving the base alone would give 170.
    EXPECT_FLOAT_EQ(m_Ability->GetTotalFatalChanceMax(), 130.0f) << "the total is not clamped";
    EXPECT_FLOAT_EQ(m_Ability->GetTotalFatalDamagePersentMax(), 0.0f);
    EXPECT_FLOAT_EQ(m_Ability->GetRegenLifeMax(), 2.5f);
    // The base of 2.5 with -10 added comes to -7.5, which is raised to 0.
    EXPECT_FLOAT_EQ(m_Ability->GetTotalRegenLifeMax(), 0.0f) << "regeneration never drains";
    EXPECT_FLOAT_EQ(m_Ability->GetTotalArmorPassMax(), 1.5f);
    EXPECT_FLOAT_EQ(m_Ability->GetTotalSightRate(), 1.0f);
    EXPECT_FLOAT_EQ(m_Ability->GetTotalSearchRange(), 100.0f);
}

// The life total's stamina part is the stamina total as it stands (grown with the level, buffs folded in),
// for heroes of several levels, with and without stamina and life buffs.
TEST_F(UnitStatFormulaTest, TheLifeTotalCountsTheStaminaTotalAsItStands) {
    // A growth of 7.5 a level leaves half points at odd levels, so the place where the stamina is
    // truncated shows in the result. With a whole growth a misplaced cast could go unnoticed.
    NCardFactorData factor = *m_Data->FindCardFactorData(21);
    factor.m_FactorHP = 100.0f;
    factor.m_FactorStamina = 7.5f;
    testsupport::SetTableRows(m_Data->m_CardFactorDataLoad, m_Data->m_CardFactorDataMap, {factor},
                              &NCardFactorData::m_FactorIndex);
    struct Case {
        int level;
        float stamina;  // a stamina buff's value, 0 for none
        float life;     // a life buff's value, 0 for none
    };
    const Case cases[] = {{1, 0.0f, 0.0f}, {7, 0.0f, 0.0f}, {7, 12.6f, 0.0f}, {30, -4.2f, 55.0f}};
    for (const Case& c : cases) {
        m_Hero->SetLevel(c.level);
        // A value of 0 adds no buff at all, so those cases run the totals with nothing to fold
        // rather than with a neutral buff.
        std::vector<std::shared_ptr<NBuffInstance>> buffs;
        if (c.stamina != 0.0f) {
            buffs.push_back(Fixed(NBuffType::Stamina, 1.0f, c.stamina));
        }
        if (c.life != 0.0f) {
            buffs.push_back(Fixed(NBuffType::Life, 1.0f, c.life));
        }
        Carry(buffs);
        // Amp and level are read from the unit, so the test pins how they are combined and not how
        // they are found.
        const float amp = m_Ability->GetAbilityAmp();
        const float level = m_Ability->GetAbilityLevel();
        // Stamina is cut to a whole number twice, here and again after the buffs. With an amp of 1
        // and a level of 7 the base is 10 + 52.5, cut to 62; a buff of 12.6 makes 74.6, cut to 74.
        // Cutting only at the end would give 75 and ten more life.
        const int staminaBase = static_cast<int>(amp * (10.0f + level * 7.5f));
        EXPECT_EQ(m_Ability->GetStaMax(), staminaBase) << c.level;
        const int stamina = m_Ability->GetTotalStaMax();
        EXPECT_EQ(stamina, static_cast<int>(static_cast<float>(staminaBase) + c.stamina)) << c.level;
        // The amp multiplies the HP part alone, since the stamina total already contains it.
        // Continuing with 74 stamina: 1000 + 700 + 740 = 2440.
        const auto life =
            static_cast<std::int64_t>(amp * (1000.0f + 100.0f * level) + 10.0f * static_cast<float>(stamina));
        EXPECT_EQ(m_Ability->GetLifeMax(), life) << c.level << " " << c.stamina;
        EXPECT_EQ(m_Ability->GetTotalLifeMax(), static_cast<std::int64_t>(static_cast<float>(life) + c.life))
            << c.level << " " << c.life;
    }
}

TEST_F(UnitStatFormulaTest, AUnitWithoutAHeroHasTheDefaults) {
    m_Player->SetCardInst(nullptr);
    // Both buffs would show on a unit with a hero, the cooling one as 30. They are carried so that
    // the zeros below prove buffs are ignored, not merely absent.
    Carry({Fixed(NBuffType::Speed, 1.0f, 5.0f), Fixed(NBuffType::DecCooling, 1.0f, 0.3f)});
    // Without a hero the total life is 0 while the base life and mana are 1, so the two getters
    // are not interchangeable here.
    EXPECT_EQ(m_Ability->GetTotalLifeMax(), 0);
    EXPECT_EQ(m_Ability->GetLifeMax(), 1);
    EXPECT_EQ(m_Ability->GetManaMax(), 1);
    EXPECT_FLOAT_EQ(m_Ability->GetTotalSpeedMax(), 0.0f);
    EXPECT_FLOAT_EQ(m_Ability->GetTotalSightRate(), 0.0f);
    EXPECT_FLOAT_EQ(m_Ability->GetTotalAttSecMax(), 4.0f);
    EXPECT_FLOAT_EQ(m_Ability->GetTotalSearchRange(), 100.0f);
    EXPECT_FLOAT_EQ(m_Ability->GetTotalCoolingMax(), 0.0f);
    EXPECT_FLOAT_EQ(m_Ability->GetTotalStrongMax(), 0.0f);
    EXPECT_EQ(m_Ability->GetJobType(), NJobType::None);
    EXPECT_EQ(m_Ability->GetCardGrade(), 1);
    // A forced maximum replaces the total even though there is still no hero to compute one from.
    m_Ability->SetForceHpMax(1'000'000);
    EXPECT_EQ(m_Ability->GetTotalLifeMax(), 1'000'000);
}

TEST_F(UnitStatFormulaTest, ASkillCostsTenPercentMoreOrTenPercentALevel) {
    NSkillData row;
    row.m_SkillIndex = 4001;
    row.m_SpendMp = 100;
    row.m_SpendHp = 40;
    NSkillData free;
    free.m_SkillIndex = 4002;
    // The unit has not been given this skill yet, so its level is unknown and the cost is the
    // row's plus a tenth: 100 becomes 110 and 40 becomes 44. A free skill stays free, and a null
    // row costs nothing.
    EXPECT_EQ(m_Ability->GetSpendMana(&row), 110);
    EXPECT_EQ(m_Ability->GetSpendHp(&row), 44);
    EXPECT_EQ(m_Ability->GetSpendMana(&free), 0);
    EXPECT_EQ(m_Ability->GetSpendMana(nullptr), 0);

    auto skill = std::make_shared<NSkillData>(row);
    m_Hero->UpdateSkillInstance(NSKillInstType::Skill_Active1, skill, nullptr, nullptr, nullptr);
    // The level is set on the hero's instance before BuildSkill takes the skills from the hero. At
    // level 3 the surcharge is 3 x 10 percent, so 100 becomes 130 and 40 becomes 52.
    m_Hero->SkillInstList()[static_cast<int>(NSKillInstType::Skill_Active1)]->SetSkillLevel(3);
    NSkillInven* skills = m_Player->Owner().AddComponent<NSkillInven>();
    m_Player->m_SkillInven = skills;
    skills->BuildSkill(m_Hero.get());
    EXPECT_EQ(m_Ability->GetSpendMana(skill.get()), 130);
    EXPECT_EQ(m_Ability->GetSpendHp(skill.get()), 52);
}

TEST_F(UnitStatFormulaTest, ElementsFollowTheirWheel) {
    using A = NAttribute;
    struct Case {
        A att;
        A tar;
        int answer;
    };
    // The answer is 1 when the attacking element is strong against the target's, 2 when it is weak
    // and 0 when neither holds. Fire beats earth, earth beats wind, wind beats water and water
    // beats fire. Dark and light beat each other, so that pair has no weak side.
    const Case cases[] = {
        {A::Fire, A::Earth, 1}, {A::Fire, A::Water, 2}, {A::Fire, A::Fire, 0},   {A::Water, A::Fire, 1},
        {A::Water, A::Wind, 2}, {A::Wind, A::Water, 1}, {A::Wind, A::Earth, 2},  {A::Earth, A::Wind, 1},
        {A::Earth, A::Fire, 2}, {A::Dark, A::Light, 1}, {A::Light, A::Dark, 1},  {A::Dark, A::Dark, 0},
        {A::Light, A::Fire, 0}, {A::Super, A::None, 1}, {A::Super, A::Super, 1}, {A::None, A::Fire, 0},
        {A::Max, A::Fire, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_Ability->CheckAttribute(c.att, c.tar, nullptr), c.answer)
            << static_cast<int>(c.att) << " on " << static_cast<int>(c.tar);
    }
    // An exposed target is weak to everything.
    SetBuffRows({{3001, NBuffType::ExposeWeak}});
    ASSERT_NE(Apply(3001), nullptr);
    // Passing the unit as the target brings its buffs into play: fire on water turns from 2 to 1,
    // and an attack without an element from 0 to 1.
    EXPECT_EQ(m_Ability->CheckAttribute(A::Fire, A::Water, m_Player), 1);
    EXPECT_EQ(m_Ability->CheckAttribute(A::None, A::Fire, m_Player), 1);
}

TEST_F(UnitStatFormulaTest, RoadTrialHandicapsLowerTheHealRateButNeverBelowZero) {
    SetBuffRows({{3001, NBuffType::RoadTrial_Enemy}, {3002, NBuffType::RoadTrial_Enemy}});
    struct Case {
        std::vector<float> values;
        float rate;
    };
    // The rates fit a handicap of 0.11 x (10 - value): 5.5 takes off 0.495 and 1 takes off 0.99.
    // At 10 nothing is taken, and 12 must not turn into a bonus above 1.
    const Case cases[] = {
        {{}, 1.0f},      {{5.5f}, 0.505f},     {{1.0f}, 0.01f}, {{10.0f}, 1.0f},
        {{12.0f}, 1.0f}, {{1.0f, 1.0f}, 0.0f},  // 1 - 0.99 - 0.99 would turn a heal into damage
    };
    for (const Case& c : cases) {
        NAbilityBase::BuffList buffs;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            auto buff = std::make_shared<NBuffInstance>();
            buff->InitBuffInst(m_Ability, m_Player, nullptr, m_Data->FindBuffData(3001 + static_cast<int>(i)),
                               nullptr, nullptr, {}, false);
            // Written after the init call so that the case's value is the one that stands when the
            // rate is read.
            buff->m_BuffValue = c.values[i];
            buffs.push_back(buff);
        }
        Carry(buffs);
        EXPECT_NEAR(m_Ability->GetRecoverRate(), c.rate, 1e-5f) << c.values.size() << " handicaps";
    }
}

TEST_F(UnitStatFormulaTest, APlainHitTakesTheUnitsElementAndInsightMakesItStatic) {
    auto skillRow = std::make_shared<NSkillData>();
    skillRow->m_DamageType = NDamageType::Ad;
    const NSkillInstance skill(skillRow);
    EXPECT_EQ(m_Ability->GetSkillDamageType(&skill, nullptr), NDamageType::Ad);
    EXPECT_EQ(m_Ability->GetSkillDamageType(nullptr, nullptr), NDamageType::Fire) << "the fire hero's hit";
    // The card row is copied before its element changes, because the hero only points at a row
    // that others may read too.
    auto wind = std::make_shared<NCardData>(*m_Hero->CardData());
    wind->m_Attribute = NAttribute::Wind;
    m_Hero->SetCardData(wind);
    EXPECT_EQ(m_Ability->GetSkillDamageType(nullptr, nullptr), NDamageType::Wind);

    SetBuffRows({{3001, NBuffType::Insight}});
    ASSERT_NE(Apply(3001), nullptr);
    EXPECT_EQ(m_Ability->GetSkillDamageType(nullptr, nullptr), NDamageType::Static);
    // Insight overrides even a skill that states its own damage type, which the first check of
    // this test showed as Ad.
    EXPECT_EQ(m_Ability->GetSkillDamageType(&skill, m_Player), NDamageType::Static);
}

TEST_F(UnitStatFormulaTest, AStolenYouthMakesTheThiefsBaseAttacksStaticOnItsVictimOnly) {
    SetBuffRows({{3001, NBuffType::YouthSteal}});
    eng::SceneObject* victimObject = eng::SceneObject::Create("Victim");
    NPlayer* victim = victimObject->AddComponent<NPlayer>();
    NAbilityBase* victimAbility = victimObject->AddComponent<NAbilityBase>();
    victim->m_Ability = victimAbility;
    victimAbility->m_Player = victim;
    victim->SetCardInst(m_Hero);
    ASSERT_NE(Apply(3001), nullptr);  // the thief's own mark
    // The victim's mark names the thief as its caster. Both units now carry the same kind of buff,
    // so its presence alone cannot tell thief from victim, and the last check below would fail if
    // it were all that counted.
    ASSERT_NE(victimAbility->AddBuffInstance(m_Player, nullptr, m_Data->FindBuffData(3001), nullptr, nullptr,
                                             {}, false, true),
              nullptr);
    auto baseRow = std::make_shared<NSkillData>();
    baseRow->m_SkillType = NSkillType::Base;
    baseRow->m_DamageType = NDamageType::Ad;
    const NSkillInstance base(baseRow);
    auto activeRow = std::make_shared<NSkillData>(*baseRow);
    activeRow->m_SkillType = NSkillType::Use;
    const NSkillInstance active(activeRow);
    EXPECT_EQ(m_Ability->GetSkillDamageType(&base, victim), NDamageType::Static);
    EXPECT_EQ(m_Ability->GetSkillDamageType(&active, victim), NDamageType::Ad) << "a base attack only";
    EXPECT_EQ(m_Ability->GetSkillDamageType(&base, nullptr), NDamageType::Ad) << "on its victim only";
    EXPECT_EQ(victimAbility->GetSkillDamageType(&base, m_Player), NDamageType::Ad) << "the youth was not its";
}

TEST_F(UnitStatFormulaTest, EnemiesAreWeakenedOutsideThePlayerModesAndSuccessionAddsItsShare) {
    struct Case {
        bool battle;
        NGameMode mode;
        float amp;
        float lifeFactor;  // the HP growth's multiplier
    };
    using M = NGameMode;
    // The first row has no battle at all and still counts as weakened. In adventure the stamina is
    // 0.7 x 10 = 7 and the life 0.7 x 1100 + 70 = 840. In challenge only the growth is tripled:
    // 1000 + 300 + 100 = 1400.
    const Case cases[] = {
        {false, M::Adventure, 0.7f, 1.0f}, {true, M::Adventure, 0.7f, 1.0f}, {true, M::Arena, 0.7f, 1.0f},
        {true, M::Invade, 1.0f, 1.0f},     {true, M::Challenge, 1.0f, 3.0f}, {true, M::GameView, 1.0f, 1.0f},
        {true, M::PvPFriend, 1.0f, 3.0f},  {true, M::RoadTrial, 1.0f, 1.0f},
    };
    // HP 1000 + level 1 x growth 100, and 10 x the stamina total, neither amplified again nor tripled.
    NCardFactorData factor = *m_Data->FindCardFactorData(21);
    factor.m_FactorHP = 100.0f;
    testsupport::SetTableRows(m_Data->m_CardFactorDataLoad, m_Data->m_CardFactorDataMap, {factor},
                              &NCardFactorData::m_FactorIndex);
    m_Player->SetTeamFlag(NTeamFlag::Enemy);
    for (const Case& c : cases) {
        eng::SceneObject* battle = nullptr;
        if (c.battle) {
            battle = eng::SceneObject::Create("Battle");
            battle->AddComponent<NGameManager>();
        }
        testsupport::SetTriedMode(c.mode);
        EXPECT_FLOAT_EQ(m_Ability->GetAbilityAmp(), c.amp) << static_cast<int>(c.mode);
        // The stamina total is amplified once, as a stat of its own.
        const auto stamina = static_cast<std::int64_t>(c.amp * 10.0f);
        const auto life = static_cast<std::int64_t>(c.amp * (1000.0f + 100.0f * c.lifeFactor)) + 10 * stamina;
        EXPECT_EQ(m_Ability->GetLifeMax(), life) << static_cast<int>(c.mode);
        if (battle) {
            // Destroyed at once, so that the next case does not start with two battle managers
            // alive.
            eng::World::DestroyImmediate(battle);
        }
    }
    // Back on the user's side, so the enemy weakening cannot mix into the succession figure.
    m_Player->SetTeamFlag(NTeamFlag::User);
    NSuccessorData successor;
    successor.m_SuccessorIndex = 71;
    successor.m_Amp = 0.5f;
    testsupport::SetTableRows(m_Data->m_SuccessorDataLoad, m_Data->m_SuccessorDataMap, {successor},
                              &NSuccessorData::m_SuccessorIndex);
    auto row = std::make_shared<NCardData>(*m_Hero->CardData());
    // The card names the successor row by its index, and the level sits on the hero instance; both
    // are set before the amp is read.
    row->m_SuccessorIdx = 71;
    m_Hero->SetCardData(row);
    m_Hero->SetSuccessorLevel(2);
    EXPECT_FLOAT_EQ(m_Ability->GetAbilityAmp(), 1.2f);
}

}  // namespace
