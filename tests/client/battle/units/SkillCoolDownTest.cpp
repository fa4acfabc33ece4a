/*
 * Follows a skill's cool-down from the length worked out on its record to the clock that runs it
 * out. The length comes from the row's cool time, the record's level and the unit's cooling, which
 * the ability folds from its buffs. OnSkill on the unit's inventory starts the cool-down, and
 * frames then advance it as far as the game state lets the clock run. One stub replaces the
 * ability's total to test the formula alone; the other feeds a ratio into the real fold.
 */
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCutSceneData.h"
#include "client/model/NSkillInstance.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/UnitFieldFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using unitfield::UnitFieldTest;

// A unit's ability whose cooling total is fixed.
class CoolingAbility : public NAbilityBase {
    ENG_CLASS(CoolingAbility, NAbilityBase)
public:
    // Leaves out the buff fold and its exceptions, so a test sets the percentage directly.
    float GetTotalCoolingMax(const BuffList* /*except*/) const override { return m_Cooling; }
    float m_Cooling = 0.0f;
};
ENG_OPERATIONS(CoolingAbility)

// A buff that multiplies the unit's cooling by its ratio.
class CoolingBuff : public NBuffInstance {
public:
    explicit CoolingBuff(float ratio) : m_Ratio(ratio) {}
    // Other buff types get 1, which changes nothing in a product.
    float GetBuffMulRatio(NBuffType buffType) const override {
        return buffType == NBuffType::DecCooling ? m_Ratio : 1.0f;
    }
    float GetBuffValue(NBuffType /*buffType*/) const override { return 0.0f; }
    float m_Ratio;
};

TEST(SkillCoolTimeTest, LevelsAndCoolingShortenTheRowsCoolTimeWithinItsBounds) {
    struct Case {
        const char* name;
        float coolTime;
        float factor;
        int level;
        float cooling;
        float expected;
    };
    // The reduction in percent is (level - 1) x factor + cooling. In the first row 2 x 5 + 20 =
    // 30, and 30% off 10 seconds leaves 7. In the second 3 x 30 + 10 = 100 leaves nothing. A
    // negative sum counts as 0, and so does the level part for level 0.
    const Case cases[] = {
        {"5% a level above 1 and 20 cooling", 10.0f, 5.0f, 3, 20.0f, 7.0f},
        {"a reduction of 100% or more", 10.0f, 30.0f, 4, 10.0f, 0.0f},
        {"a negative reduction never lengthens it", 10.0f, -5.0f, 3, 0.0f, 10.0f},
        {"level 0 counts as level 1", 10.0f, 5.0f, 0, 20.0f, 8.0f},
        {"level 1 takes the cooling only", 10.0f, 5.0f, 1, 20.0f, 8.0f},
        {"a row without a cool time", 0.0f, 5.0f, 3, 20.0f, 0.0f},
    };
    eng::testing::ResetEngine();
    auto* ability = eng::SceneObject::Create("Unit")->AddComponent<CoolingAbility>();
    for (const Case& c : cases) {
        auto row = std::make_shared<NSkillData>(unitfield::Skill(1, NSkillType::Use, c.coolTime, c.factor));
        NSkillInstance skill(row);
        skill.m_SkillLevel = c.level;
        ability->m_Cooling = c.cooling;
        EXPECT_NEAR(skill.GetSkillCoolTime(ability), c.expected, 1e-4f) << c.name;
    }
    EXPECT_EQ(NSkillInstance().GetSkillCoolTime(ability), 0.0f) << "no row";
    // A plain test without a fixture has to clear the engine itself, or its unit would stay for
    // the next test.
    eng::testing::ResetEngine();
}

TEST_F(UnitFieldTest, TheUnitsCoolingIsItsBuffsFoldAboveOneInPercentUpTo45) {
    struct Case {
        float ratio;
        float cooling;
    };
    // The part above one becomes percent: 1.2 gives 20. A ratio of 1.6 would give 60 and is held
    // at 45; one below 1 gives 0 and not a negative cooling.
    const Case cases[] = {{1.2f, 20.0f}, {1.6f, 45.0f}, {0.5f, 0.0f}};
    NPlayer* unit = MakeUnit({0, 0, 0});
    for (const Case& c : cases) {
        // Replaces the whole list, so the ratios of earlier cases do not multiply into this one.
        unit->m_Ability->SetBuffInstList({std::make_shared<CoolingBuff>(c.ratio)});
        EXPECT_NEAR(unit->m_Ability->GetTotalCoolingMax(), c.cooling, 1e-3f) << c.ratio;
    }
}

TEST_F(UnitFieldTest, UsingASkillStartsTheUnitsCoolDownOnTheHerosOwnRecord) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    NSkillInven& skills = *unit->m_SkillInven;
    const auto row = m_Data->FindSkillData(unitfield::kActive);
    const auto record = unit->CardInst()->GetSkillInst(NSKillInstType::Skill_Active1);
    ASSERT_EQ(skills.FindSkillInst(row.get()), record) << "the inventory holds the hero's own record";
    // Reaches the inventory because both hold the same record. Level 3 takes off 10% and the ratio
    // of 1.2 another 20%, so the row's 10 seconds become 7. Both are set before OnSkill starts the
    // cool-down.
    record->m_SkillLevel = 3;
    unit->m_Ability->SetBuffInstList({std::make_shared<CoolingBuff>(1.2f)});

    skills.OnSkill(row.get());
    EXPECT_TRUE(record->m_Cooling);
    EXPECT_NEAR(skills.GetSkillCoolTime(row.get()), 7.0f, 1e-4f);
    EXPECT_EQ(skills.GetSkillProcTime(row.get()), 0.0f);
    EXPECT_TRUE(skills.IsSkillCool(row.get()));

    eng::testing::RunFrames(60, 0.1f);
    EXPECT_NEAR(skills.GetSkillProcTime(row.get()), 6.0f, 1e-3f) << "no battle: the clock runs";
    // Brings the total to 7.1 seconds, one frame more than needed, so rounding in the summed steps
    // cannot leave the skill cooling.
    eng::testing::RunFrames(11, 0.1f);
    EXPECT_FALSE(skills.IsSkillCool(row.get()));
    EXPECT_FALSE(record->m_Cooling);
    // The end also clears the stored length, not just the flag.
    EXPECT_EQ(record->m_CoolTime, 0.0f);
}

TEST_F(UnitFieldTest, ASkillWithoutCoolDownKeepsARunningOneAndUnknownSkillsAreIgnored) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    NSkillInven& skills = *unit->m_SkillInven;
    const auto row = m_Data->FindSkillData(unitfield::kActive);
    // Starts the 10 seconds that must survive the second use below.
    skills.OnSkill(row.get());
    const auto record = skills.FindSkillInst(row.get());
    ASSERT_NEAR(record->m_CoolTime, 10.0f, 1e-4f);
    // 30% a level at level 4 and 10 cooling leave nothing of the cool time.
    record->m_SkillData =
        std::make_shared<NSkillData>(unitfield::Skill(unitfield::kActive, NSkillType::Use, 10.0f, 30.0f));
    record->m_SkillLevel = 4;
    unit->m_Ability->SetBuffInstList({std::make_shared<CoolingBuff>(1.1f)});
    // Makes sure the new row really gives no cool time, since the next call tests just that case.
    ASSERT_EQ(record->GetSkillCoolTime(unit->m_Ability.Get()), 0.0f);
    skills.OnSkill(record->m_SkillData.get());
    EXPECT_NEAR(record->m_CoolTime, 10.0f, 1e-4f) << "the running cool-down goes on";
    // Asked with the old row object, although the record now holds another one with the same
    // index: the lookup does not compare against the record's current row pointer.
    EXPECT_TRUE(skills.IsSkillCool(row.get()));

    const auto crit = m_Data->FindSkillData(unitfield::kCritical);
    skills.OnSkill(crit.get());
    EXPECT_FALSE(skills.IsSkillCool(crit.get())) << "the critical attack has no cool time";
    // In no unit's inventory, so the call must neither start a cool-down nor fail.
    const auto stranger = std::make_shared<NSkillData>(unitfield::Skill(999, NSkillType::Use, 5.0f));
    skills.OnSkill(stranger.get());
    skills.OnSkill(nullptr);
    EXPECT_FALSE(skills.IsSkillCool(stranger.get()));
    EXPECT_FALSE(skills.IsSkillCool(nullptr));
    EXPECT_EQ(skills.GetSkillCoolTime(nullptr), 0.0f);
    // Without a skill the level is 1, the lowest that counts, while the cool time is 0.
    EXPECT_EQ(skills.GetSkillLevel(nullptr), 1);
}

TEST_F(UnitFieldTest, CoolDownsRunOnlyOnTheBattleClock) {
    struct Case {
        const char* name;
        bool battle;
        NGameState state;
        bool cutScene;
        bool runs;
    };
    const Case cases[] = {
        {"a hero screen", false, NGameState::NGameState_None, false, true},
        {"the fight of a wave", true, NGameState::NGameState_BattleBegin, false, true},
        {"a wave's intro", true, NGameState::NGameState_IntroWave, false, false},
        {"the battle's end", true, NGameState::NGameState_BattleEnd, false, false},
        {"a cut-scene in the fight", true, NGameState::NGameState_BattleBegin, true, false},
        {"a cut-scene on a hero screen", false, NGameState::NGameState_None, true, false},
    };
    for (const Case& c : cases) {
        // Gives each case a new field, so that no game manager or cut-scene of an earlier one can
        // stop the clock.
        SetUp();
        NPlayer* unit = MakeUnit({0, 0, 0});
        if (c.battle) {
            // A manager in the scene makes it a battle, and its state then decides; without one
            // the clock runs freely.
            eng::SceneObject::Create("NGameManager")->AddComponent<NGameManager>()->m_GameState = c.state;
        }
        if (c.cutScene) {
            auto row = std::make_shared<NCutSceneData>();
            NCutSceneData::NCutStep step;
            // Far longer than the one second measured, so the cut-scene is still playing at the
            // check.
            step.m_Duration = 100.0f;
            row->m_CutStepList.push_back(step);
            eng::SceneObject::Create("Director")->AddComponent<NCutSceneDirector>()->PlayCutScene(row, 0);
        }
        NSkillInven& skills = *unit->m_SkillInven;
        const auto row = m_Data->FindSkillData(unitfield::kActive);
        skills.OnSkill(row.get());
        eng::testing::RunFrames(10, 0.1f);
        // Ten frames of 0.1 give one second on a running clock. A cut-scene stops it even where
        // there is no battle.
        EXPECT_NEAR(skills.GetSkillProcTime(row.get()), c.runs ? 1.0f : 0.0f, 1e-3f) << c.name;
        TearDown();
    }
}

TEST_F(UnitFieldTest, ABaseAttacksCoolDownEndsAndTheResetLeavesItRunning) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    NSkillInven& skills = *unit->m_SkillInven;
    const auto base = m_Data->FindSkillData(unitfield::kBase);
    const auto active = m_Data->FindSkillData(unitfield::kActive);
    skills.OnSkill(base.get());
    skills.OnSkill(active.get());
    ASSERT_TRUE(skills.IsSkillCool(base.get()));
    // Clears the active skill but passes over the base attack, which has to run out by itself.
    skills.ResetSkillCool();
    EXPECT_TRUE(skills.IsSkillCool(base.get())) << "base attacks are not reset";
    EXPECT_FALSE(skills.IsSkillCool(active.get()));
    // 2.1 seconds are enough to outlast the base attack's own cool-down.
    eng::testing::RunFrames(21, 0.1f);
    EXPECT_FALSE(skills.IsSkillCool(base.get())) << "the base attack may be used again";
}

}  // namespace
