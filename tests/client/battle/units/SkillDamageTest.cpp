#include "client/battle/units/NSkillInstance.h"
#include "client/data/NAbilityData.h"
#include "client/data/NSkillData.h"
#include "engine/core/SceneObject.h"
#include "tests/client/battle/units/UnitFixture.h"

#include <cmath>

namespace {

// Hero 1001 strikes hero 1003, whose row gives it 200 armor and 100 resist.
class SkillDamageTest : public testsupport::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        NAbilityData plain = *m_Data->FindAbilityData(11);
        NAbilityData tough = plain;
        tough.m_AbilityIndex = 13;
        tough.m_InitArmor = 200;
        tough.m_InitResist = 100;
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {plain, tough},
                                  &NAbilityData::m_AbilityIndex);
        NCardData hero = *m_Data->FindCardData(1001);
        NCardData target = hero;
        target.m_CardIndex = 1003;
        target.m_AbilityDataId = 13;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {hero, target},
                                  &NCardData::m_CardIndex);
        m_Caster = MakeUnit(1);
        eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
        m_Target = object->GetComponent<NPlayer>();
        m_Target->SetTeamFlag(NTeamFlag::Enemy);
        m_Target->BuildPlayer(std::make_shared<NCardInstance>(1003), true, nullptr, false);
    }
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
    ASSERT_GT(armor, 0.0);
    ASSERT_GT(resist, 0.0);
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
        int ad = -1;
        int ap = -1;
        NVitalDealType deal = NVitalDealType::Max;
        m_Caster->GetTotalSkillDamage(skill, m_Target, ad, ap, deal, nullptr, nullptr, 100, false);
        EXPECT_EQ(ad, c.ad);
        EXPECT_EQ(ap, c.ap);
        EXPECT_EQ(deal, c.deal);
    }
}

TEST_F(SkillDamageTest, AUnitWithoutHeroOrAbilityDealsNothing) {
    eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
    NPlayer* empty = object->GetComponent<NPlayer>();
    const std::shared_ptr<NSkillInstance> skill = Skill(NDamageType::Ad);
    int ad = -1;
    int ap = -1;
    NVitalDealType deal = NVitalDealType::Max;
    empty->GetTotalSkillDamage(skill, m_Target, ad, ap, deal, nullptr, nullptr, 100, true);
    EXPECT_EQ(ad, 0);
    EXPECT_EQ(ap, 0);
    EXPECT_EQ(deal, NVitalDealType::None);
}

}  // namespace
