/*
 * Works out how much damage one skill would do to a target and compares it with figures computed
 * by hand; hit points are not touched here. SetUp first writes ability and hero rows, then builds
 * a caster and an enemy from them, because a unit takes its defence from the row its card names.
 * Each test hands GetTotalSkillDamage a skill holding just a damage type and reads back three
 * outputs: the physical part, the magic part and the kind of deal. Defence comes from the target's
 * ability, reductions and passes from buffs the caster carries.
 */
#include "client/data/NAbilityData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "tests/client/battle/units/UnitFixture.h"

#include <cmath>

namespace {

// Hero 1001 strikes hero 1003, whose row gives it 200 armor and 100 resist.
class SkillDamageTest : public testsupport::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // Copied by value, so the edits below change new rows and leave the table's own row 11 as
        // it was.
        NAbilityData plain = *m_Data->FindAbilityData(11);
        NAbilityData tough = plain;
        tough.m_AbilityIndex = 13;
        tough.m_InitArmor = 200;
        tough.m_InitResist = 100;
        // Row 14 differs from row 11 in its armor alone.
        NAbilityData bare = plain;
        bare.m_AbilityIndex = 14;
        bare.m_InitArmor = 0;
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {plain, tough, bare},
                                  &NAbilityData::m_AbilityIndex);
        NCardData hero = *m_Data->FindCardData(1001);
        // The three heroes share everything but index and ability row, so a different result
        // between targets comes from defence and not from the hero.
        NCardData target = hero;
        target.m_CardIndex = 1003;
        target.m_AbilityDataId = 13;
        NCardData unarmored = hero;
        unarmored.m_CardIndex = 1004;
        unarmored.m_AbilityDataId = 14;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {hero, target, unarmored},
                                  &NCardData::m_CardIndex);
        // Units are built only now, since hero 1003 has no row until the tables above are written.
        m_Caster = MakeUnit(1);
        eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
        m_Target = object->GetComponent<NPlayer>();
        m_Target->SetTeamFlag(NTeamFlag::Enemy);
        m_Target->BuildPlayer(std::make_shared<NCardInstance>(1003), true, nullptr, false);
    }
    // Builds a fresh enemy of the given card, in the same order as SetUp: the side is set first,
    // then the hero.
    NPlayer* Target(int card) {
        eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
        NPlayer* target = object->GetComponent<NPlayer>();
        target->SetTeamFlag(NTeamFlag::Enemy);
        target->BuildPlayer(std::make_shared<NCardInstance>(card), true, nullptr, false);
        return target;
    }
    // A buff of that stat kind and value carried by the caster.
    void Carry(NBuffType type, float value) {
        // The buff row 3000 reaches its stat through the type row 3500, so both tables have to be
        // written before the buff is looked up. Every call writes the same two ids again, so one
        // stat buff is described at a time.
        NBuffTypeData kind;
        kind.m_BuffTypeIndex = 3500;
        kind.m_BuffType = type;
        NBuffData row;
        row.m_BuffIndex = 3000;
        row.m_BuffTypeDataId = 3500;
        row.m_BuffValue = value;
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, {kind},
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, {row},
                                  &NBuffData::m_BuffIndex);
        // The caster is both giver and carrier. A failed ASSERT leaves only this helper: the
        // failure is recorded, but the calling test goes on.
        ASSERT_NE(m_Caster->m_Ability->AddBuffInstance(m_Caster, m_Caster, m_Data->FindBuffData(3000),
                                                       nullptr, nullptr, {}, false, false),
                  nullptr);
    }
    // The row lives in memory only and sets nothing but the damage type, so no buff or element of
    // a table skill mixes into the result.
    static std::shared_ptr<NSkillInstance> Skill(NDamageType type) {
        auto row = std::make_shared<NSkillData>();
        row->m_DamageType = type;
        return std::make_shared<NSkillInstance>(row);
    }

    NPlayer* m_Caster = nullptr;
    NPlayer* m_Target = nullptr;
};

TEST_F(SkillDamageTest, AHitFillsThePartOfItsDamageTypeGrownByTheElementsAndCutByTheDefence) {
    // The caster's passes go through part of the defence.
    const double armor =
        m_Target->m_Ability->GetTotalArmorMax() - m_Caster->m_Ability->GetTotalArmorPassMax();
    const double resist =
        m_Target->m_Ability->GetTotalResistMax() - m_Caster->m_Ability->GetTotalResistPassMax();
    // With a defence of 0 the cut would leave the damage whole, and the cases could not show that
    // armor or resist was applied.
    ASSERT_GT(armor, 0.0);
    ASSERT_GT(resist, 0.0);
    // A defence of 200 halves a blow: 100 * 200 / 400 = 50. A defence of 100 gives 100 * 200 / 300
    // = 66.67, and the cast drops the fraction to 66.
    const auto cut = [](double damage, double defence) {
        return static_cast<int>(damage * 200.0 / (defence + 200.0));
    };
    struct Case {
        const char* name;
        NDamageType type;
        NAttribute targetElement;
        int ad;
        int ap;
        NVitalDealType deal;
    };
    // The element works on the raw damage before the defence does: fire on earth grows 100 to 140,
    // on water it shrinks to 60, and the resist then cuts that. The fixed hit skips both steps and
    // still arrives in the magic part.
    const Case cases[] = {
        {"a physical blow meets armor", NDamageType::Ad, NAttribute::None, cut(100, armor), 0,
         NVitalDealType::AdDamage},
        {"magic meets resist", NDamageType::Ap, NAttribute::None, 0, cut(100, resist),
         NVitalDealType::ApDamage},
        {"fire against earth", NDamageType::Fire, NAttribute::Earth, 0, cut(140, resist),
         NVitalDealType::FireDamage},
        {"fire against water", NDamageType::Fire, NAttribute::Water, 0, cut(60, resist),
         NVitalDealType::FireDamage},
        {"a fixed hit ignores elements and defence", NDamageType::Static, NAttribute::Earth, 0, 100,
         NVitalDealType::Static},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Target->SetAttribute(c.targetElement);
        const std::shared_ptr<NSkillInstance> skill = Skill(c.type);
        // Values no case expects, so an output that is left unwritten shows up, even where 0 is
        // wanted.
        int ad = -1;
        int ap = -1;
        NVitalDealType deal = NVitalDealType::Max;
        m_Caster->GetTotalSkillDamage(skill, m_Target, ad, ap, deal, nullptr, nullptr, 100, false);
        EXPECT_EQ(ad, c.ad);
        EXPECT_EQ(ap, c.ap);
        EXPECT_EQ(deal, c.deal);
    }
}

TEST_F(SkillDamageTest, TheCastersReductionsAndPassesCutTheTargetsArmor) {
    struct Case {
        const char* name;
        int target;
        NBuffType buff;
        float value;
        int ad;
    };
    // Armor of 0 less 40 is -40, and 300 * (2 - 200 / 240) gives 350. A pass of 500 against 200
    // armor stops at 0, so all 300 arrive; a reduction may go below zero, a pass may not.
    const Case cases[] = {
        // 200 / (200 - -40) off 2: a negative armor raises the blow.
        {"a reduction below an unarmored target", 1004, NBuffType::ArmorDec, 40.0f, 350},
        {"a pass beyond the armor leaves none", 1003, NBuffType::ArmorPass, 500.0f, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Carry puts the buff on m_Caster, so each case takes a new caster and the buff of the
        // case before does not add to it.
        m_Caster = MakeUnit(1);
        NPlayer* target = Target(c.target);
        Carry(c.buff, c.value);
        int ad = -1;
        int ap = -1;
        NVitalDealType deal = NVitalDealType::Max;
        m_Caster->GetTotalSkillDamage(Skill(NDamageType::Ad), target, ad, ap, deal, nullptr, nullptr, 300,
                                      false);
        EXPECT_EQ(ad, c.ad);
        EXPECT_EQ(ap, 0);
        EXPECT_EQ(deal, NVitalDealType::AdDamage);
    }
}

TEST_F(SkillDamageTest, AUnitWithoutHeroOrAbilityDealsNothing) {
    // Instantiated but never given to BuildPlayer, so it has no hero and no ability.
    eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
    NPlayer* empty = object->GetComponent<NPlayer>();
    const std::shared_ptr<NSkillInstance> skill = Skill(NDamageType::Ad);
    int ad = -1;
    int ap = -1;
    NVitalDealType deal = NVitalDealType::Max;
    // The early way out must still write all three outputs: the seeds of -1 and Max have to become
    // 0, 0 and None.
    empty->GetTotalSkillDamage(skill, m_Target, ad, ap, deal, nullptr, nullptr, 100, true);
    EXPECT_EQ(ad, 0);
    EXPECT_EQ(ap, 0);
    EXPECT_EQ(deal, NVitalDealType::None);
}

}  // namespace
