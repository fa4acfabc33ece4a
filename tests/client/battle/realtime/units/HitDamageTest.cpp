// One hit of a fighting unit: the part its damage type fills, the caster's and the target's hooks, the
// element affinity with its rounding, the target's element resistance and the armor or resist cut; and the
// skill's damage total the hit starts from.
#include "client/battle/realtime/units/NRealTurnAbility.h"
#include "client/battle/realtime/units/NRealTurnPlayer.h"
#include "client/battle/realtime/units/NRealTurnSkillInven.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The stats a hit reads, set by the test instead of folded from rows and buffs; the hooks stand for what
// carried buffs would answer.
struct Stats {
    int ad = 0;
    int armor = 0;
    int resist = 0;
    int resistFire = 0;
    int resistWater = 0;
    int decArmor = 0;
    float decPerArmor = 0.0f;
    float armorPass = 0.0f;
    float armorPerPass = 0.0f;
    int decResist = 0;
    float decPerResist = 0.0f;
    float resistPass = 0.0f;
    float resistPerPass = 0.0f;
    float advantageBonus = 0.0f;
    float disadvantageBonus = 0.0f;
};

class StatAbility : public NRealTurnAbility {
    ENG_CLASS(StatAbility, NRealTurnAbility)
public:
    Stats m_Stats;
    // The caster's hook (what its buffs do to an outgoing hit) and the target's (to an incoming one).
    std::function<void(int&, int&, NVitalDealType&)> m_TryDamage;
    std::function<void(int&, int&, NVitalDealType&)> m_TryOnHitDamage;
    int m_OnHitCalls = 0;

    int GetTotalAdMax(const BuffList* = nullptr) const override { return m_Stats.ad; }
    int GetTotalApMax(const BuffList* = nullptr) const override { return 0; }
    int GetTotalArmorMax(const BuffList* = nullptr) const override { return m_Stats.armor; }
    int GetTotalResistMax(const BuffList* = nullptr) const override { return m_Stats.resist; }
    int GetTotalResistFireMax(const BuffList* = nullptr) const override { return m_Stats.resistFire; }
    int GetTotalResistWaterMax(const BuffList* = nullptr) const override { return m_Stats.resistWater; }
    int GetTotaldecArmorMax(const BuffList* = nullptr) const override { return m_Stats.decArmor; }
    float GetTotaldecPerArmorMax(const BuffList* = nullptr) const override { return m_Stats.decPerArmor; }
    float GetTotalArmorPassMax(const BuffList* = nullptr) const override { return m_Stats.armorPass; }
    float GetTotalArmorPerPassMax(const BuffList* = nullptr) const override { return m_Stats.armorPerPass; }
    int GetTotaldecResistMax(const BuffList* = nullptr) const override { return m_Stats.decResist; }
    float GetTotaldecPerResistMax(const BuffList* = nullptr) const override { return m_Stats.decPerResist; }
    float GetTotalResistPassMax(const BuffList* = nullptr) const override { return m_Stats.resistPass; }
    float GetTotalPerResistPassMax(const BuffList* = nullptr) const override { return m_Stats.resistPerPass; }
    float OnBuffNotify_AttributeRatio(bool advantageous) override {
        return advantageous ? m_Stats.advantageBonus : m_Stats.disadvantageBonus;
    }
    void OnBuffNotify_TryDamage(NPlayer*, const std::shared_ptr<NSkillInstance>&, int adDamage, int apDamage,
                                NVitalDealType vitalDealType, NProjectile*, NExplosion*, int& newAdDamage,
                                int& newApDamage, NVitalDealType& newVitalDealType, bool) override {
        newAdDamage = adDamage;
        newApDamage = apDamage;
        newVitalDealType = vitalDealType;
        if (m_TryDamage) {
            m_TryDamage(newAdDamage, newApDamage, newVitalDealType);
        }
    }
    void OnBuffNotify_TryOnHitDamage(NPlayer*, const std::shared_ptr<NSkillInstance>&, int adDamage,
                                     int apDamage, NVitalDealType vitalDealType, int& newAdDamage,
                                     int& newApDamage, NVitalDealType& newVitalDealType) override {
        ++m_OnHitCalls;
        newAdDamage = adDamage;
        newApDamage = apDamage;
        newVitalDealType = vitalDealType;
        if (m_TryOnHitDamage) {
            m_TryOnHitDamage(newAdDamage, newApDamage, newVitalDealType);
        }
    }
};
ENG_OPERATIONS(StatAbility)

struct Hit {
    int ad = -1;
    int ap = -1;
    NVitalDealType deal = NVitalDealType::Max;
};

// A caster and a target, each a fighting unit of a hero row of its own element; a warrior with no strength,
// so that its damage ratio is 1.
class HitDamageTest : public testsupport::FrameTest {
protected:
    struct Unit {
        NRealTurnPlayer* player = nullptr;
        StatAbility* ability = nullptr;
    };

    void SetUp() override {
        FrameTest::SetUp();
        m_Caster = MakeUnit("Caster", NAttribute::Fire);
        m_Target = MakeUnit("Target", NAttribute::None);
    }

    static Unit MakeUnit(const char* name, NAttribute element) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        Unit unit;
        unit.player = object->AddComponent<NRealTurnPlayer>();
        unit.ability = object->AddComponent<StatAbility>();
        auto* skills = object->AddComponent<NRealTurnSkillInven>();
        unit.player->m_Ability = unit.ability;
        unit.player->m_SkillInven = skills;
        skills->m_Player = unit.player;
        unit.ability->m_Player = unit.player;
        auto row = std::make_shared<NCardData>();
        row->m_Attribute = element;
        row->m_JobType = NJobType::None;
        unit.player->SetCardInst(std::make_shared<NCardInstance>(row));
        unit.player->SetAttribute(element);
        return unit;
    }

    static std::shared_ptr<NSkillInstance> Skill(NDamageType type, int damage = 0, float adFactor = 0.0f,
                                                 int level = 1) {
        auto row = std::make_shared<NSkillData>();
        row->m_DamageType = type;
        row->m_Damage = damage;
        row->m_ADFactor = adFactor;
        auto skill = std::make_shared<NSkillInstance>(row);
        skill->m_SkillLevel = level;
        return skill;
    }

    // The caster's hit with that skill type and forced damage on the target (or on none).
    Hit Strike(NDamageType type, int forced, bool buffCheck, bool onTarget = true) {
        Hit hit;
        m_Caster.player->GetTotalSkillDamage(Skill(type), onTarget ? m_Target.player : nullptr, hit.ad,
                                             hit.ap, hit.deal, nullptr, nullptr, forced, buffCheck);
        return hit;
    }

    Unit m_Caster;
    Unit m_Target;
};

TEST_F(HitDamageTest, ArmorAndResistCutTheHitAfterTheCastersReductionsAndPasses) {
    struct Case {
        const char* name;
        NDamageType type;
        Stats target;
        Stats caster;
        int ad;
        int ap;
        NVitalDealType deal;
    };
    const Case cases[] = {
        {"armor 50: 200 / 250 of 300", NDamageType::Ad, {.armor = 50}, {}, 240, 0, NVitalDealType::AdDamage},
        {"armor 0 less a reduction of 40: 2 - 200 / 240 of 300, truncated",
         NDamageType::Ad,
         {},
         {.decArmor = 40},
         350,
         0,
         NVitalDealType::AdDamage},
        {"armor 100 with half of it reduced leaves 50",
         NDamageType::Ad,
         {.armor = 100},
         {.decPerArmor = 0.5f},
         240,
         0,
         NVitalDealType::AdDamage},
        {"a pass beyond the armor leaves none",
         NDamageType::Ad,
         {.armor = 100},
         {.armorPass = 120.0f},
         300,
         0,
         NVitalDealType::AdDamage},
        {"armor 100 less a pass of 20 and half the rest: 40",
         NDamageType::Ad,
         {.armor = 100},
         {.armorPass = 20.0f, .armorPerPass = 0.5f},
         250,
         0,
         NVitalDealType::AdDamage},
        {"a reduction below 0 skips the percent cuts",
         NDamageType::Ad,
         {.armor = 10},
         {.decArmor = 50, .decPerArmor = 0.5f, .armorPass = 100.0f},
         350,
         0,
         NVitalDealType::AdDamage},
        {"resist 50 cuts an AP hit into AP",
         NDamageType::Ap,
         {.armor = 500, .resist = 50},
         {},
         0,
         240,
         NVitalDealType::ApDamage},
        {"resist 100 less a reduction of 50",
         NDamageType::Ap,
         {.resist = 100},
         {.decResist = 50},
         0,
         240,
         NVitalDealType::ApDamage},
        {"fire resistance 30 adds to resist 20",
         NDamageType::Fire,
         {.resist = 20, .resistFire = 30},
         {},
         0,
         240,
         NVitalDealType::FireDamage},
        {"a negative fire resistance is ignored: 200 / 220",
         NDamageType::Fire,
         {.resist = 20, .resistFire = -10},
         {},
         0,
         272,
         NVitalDealType::FireDamage},
        {"another element's resistance does not count",
         NDamageType::Fire,
         {.resist = 20, .resistWater = 30},
         {},
         0,
         272,
         NVitalDealType::FireDamage},
        {"a fixed hit is neither affine nor cut",
         NDamageType::Static,
         {.armor = 100, .resist = 100},
         {},
         0,
         300,
         NVitalDealType::Static},
        {"a typeless hit is AP, not cut",
         NDamageType::None,
         {.armor = 100, .resist = 100},
         {},
         0,
         300,
         NVitalDealType::ApDamage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Target.ability->m_Stats = c.target;
        m_Caster.ability->m_Stats = c.caster;
        const Hit hit = Strike(c.type, 300, true);
        EXPECT_EQ(hit.ad, c.ad);
        EXPECT_EQ(hit.ap, c.ap);
        EXPECT_EQ(hit.deal, c.deal);
    }
}

TEST_F(HitDamageTest, AnAdHitMeetsTheResistanceToTheCastersElement) {
    // A water unit's plain blow: water resistance 30 adds to armor 20.
    m_Caster.player->SetAttribute(NAttribute::Water);
    m_Target.ability->m_Stats = {.armor = 20, .resistFire = 30, .resistWater = 30};
    const Hit hit = Strike(NDamageType::Ad, 300, true);
    EXPECT_EQ(hit.ad, 240);
    EXPECT_EQ(hit.deal, NVitalDealType::AdDamage);
}

TEST_F(HitDamageTest, TheElementsGrowOrWeakenEachPart) {
    struct Case {
        const char* name;
        NAttribute caster;
        NAttribute target;
        bool buffCheck;
        bool onTarget;
        int ap;
    };
    const Case cases[] = {
        {"fire against earth: 1.4", NAttribute::Fire, NAttribute::Earth, true, true, 420},
        {"fire against water: 0.6", NAttribute::Fire, NAttribute::Water, true, true, 180},
        {"fire against fire: neutral", NAttribute::Fire, NAttribute::Fire, true, true, 300},
        {"light against dark with the buff check: 1.6", NAttribute::Light, NAttribute::Dark, true, true, 480},
        {"light against dark without it: 1.4", NAttribute::Light, NAttribute::Dark, false, true, 420},
        {"super against no target: 1.6", NAttribute::Super, NAttribute::None, true, false, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Caster.player->SetAttribute(c.caster);
        m_Target.player->SetAttribute(c.target);
        const Hit hit = Strike(NDamageType::None, 300, c.buffCheck, c.onTarget);
        EXPECT_EQ(hit.ad, 0);
        EXPECT_EQ(hit.ap, c.ap);
    }
}

TEST_F(HitDamageTest, AnAffineHitRoundsEachPartHalfToEven) {
    // The caster's buffs bring the disadvantage to 0.5; its hook splits the hit into AD 5 and AP 7.
    m_Caster.ability->m_Stats.disadvantageBonus = -0.1f;
    m_Caster.ability->m_TryDamage = [](int& ad, int& ap, NVitalDealType&) {
        ad = 5;
        ap = 7;
    };
    m_Target.player->SetAttribute(NAttribute::Water);
    const Hit hit = Strike(NDamageType::None, 300, true);
    EXPECT_EQ(hit.ad, 2) << "2.5 goes to 2";
    EXPECT_EQ(hit.ap, 4) << "3.5 goes to 4";
}

TEST_F(HitDamageTest, TheHooksChangeTheHitOnItsWay) {
    // The caster's hook makes the blow critical and doubles it; the target's hook halves what reaches it;
    // armor 50 then cuts it and the deal type stays critical.
    m_Caster.ability->m_TryDamage = [](int& ad, int&, NVitalDealType& deal) {
        ad *= 2;
        deal = NVitalDealType::CriticalDamage;
    };
    m_Target.ability->m_TryOnHitDamage = [](int& ad, int&, NVitalDealType&) { ad /= 2; };
    m_Target.ability->m_Stats.armor = 50;
    Hit hit = Strike(NDamageType::Ad, 300, true);
    EXPECT_EQ(hit.ad, 240);
    EXPECT_EQ(hit.deal, NVitalDealType::CriticalDamage);
    EXPECT_EQ(m_Target.ability->m_OnHitCalls, 1);

    hit = Strike(NDamageType::Ad, 300, false);
    EXPECT_EQ(hit.ad, 240) << "no hooks without the buff check";
    EXPECT_EQ(hit.deal, NVitalDealType::AdDamage);
    EXPECT_EQ(m_Target.ability->m_OnHitCalls, 1);

    // A unit striking itself hears only its own outgoing hook.
    Hit self;
    m_Target.player->GetTotalSkillDamage(Skill(NDamageType::Ad), m_Target.player, self.ad, self.ap, self.deal,
                                         nullptr, nullptr, 300, true);
    EXPECT_EQ(m_Target.ability->m_OnHitCalls, 1);
}

TEST_F(HitDamageTest, TwoPartsNearTheIntegerLimitSaturateInsteadOfWrapping) {
    // The hook fills both parts close to the limit; their sum passes it, and the cut must not turn the blow
    // into a heal.
    m_Caster.ability->m_TryDamage = [](int& ad, int& ap, NVitalDealType&) {
        ad = INT_MAX - 10;
        ap = INT_MAX - 10;
    };
    const Hit hit = Strike(NDamageType::Ad, 300, true);
    EXPECT_EQ(hit.ad, INT_MAX);
    EXPECT_EQ(hit.ap, 0);
}

TEST_F(HitDamageTest, AChangedElementStrikesWithItsOwnButMeetsTheSkillsResistance) {
    // A fire hero turned water casts a fire skill on a fire target: water damage with water's advantage
    // (1.4), while the target's fire resistance (50, nothing else) still counts: 420 x 200 / 250.
    m_Caster.player->SetAttribute(NAttribute::Water);
    m_Target.player->SetAttribute(NAttribute::Fire);
    m_Target.ability->m_Stats = {.resistFire = 50, .resistWater = 100};
    Hit hit = Strike(NDamageType::Fire, 300, true);
    EXPECT_EQ(hit.deal, NVitalDealType::WaterDamage);
    EXPECT_EQ(hit.ap, 336);

    // A fire hero whose element a buff took away strikes with plain AP and no affinity; fire resistance still
    // counts: 300 x 200 / 250.
    m_Caster.player->SetAttribute(NAttribute::None);
    hit = Strike(NDamageType::Fire, 300, true);
    EXPECT_EQ(hit.deal, NVitalDealType::ApDamage);
    EXPECT_EQ(hit.ap, 240);
}

TEST_F(HitDamageTest, TheBaseIsTheForcedDamageOrElseTheSkillsTotal) {
    // Skill total: ratio 1 x row 100 + floor(1.5 x AD 200) = 400.
    m_Caster.ability->m_Stats.ad = 200;
    const auto skill = Skill(NDamageType::Static, 100, 1.5f);
    struct Case {
        int forced;
        int ap;
    };
    const Case cases[] = {{0, 400}, {-5, 400}, {1, 1}, {250, 250}};
    for (const Case& c : cases) {
        Hit hit;
        m_Caster.player->GetTotalSkillDamage(skill, m_Target.player, hit.ad, hit.ap, hit.deal, nullptr,
                                             nullptr, c.forced, true);
        EXPECT_EQ(hit.ap, c.ap) << c.forced;
    }
    // Without a skill the hit takes the caster's element: a fire hit, cut by resist 50 here.
    m_Target.ability->m_Stats.resist = 50;
    Hit hit;
    m_Caster.player->GetTotalSkillDamage(nullptr, m_Target.player, hit.ad, hit.ap, hit.deal, nullptr, nullptr,
                                         0, true);
    EXPECT_EQ(hit.ap, 0) << "no skill, no forced damage: nothing";
    m_Caster.player->GetTotalSkillDamage(nullptr, m_Target.player, hit.ad, hit.ap, hit.deal, nullptr, nullptr,
                                         300, true);
    EXPECT_EQ(hit.ap, 240);
    EXPECT_EQ(hit.deal, NVitalDealType::FireDamage);
}

TEST_F(HitDamageTest, TheSkillTotalIsTheRowPlusItsStatPartsInSinglePrecision) {
    m_Caster.ability->m_Stats.ad = 200;
    struct Case {
        int level;
        int adPart;
        int total;
    };
    // Level 11: the row grows to 200 and the AD part to floor(1.5 x 1.3 x 200) = 390.
    const Case cases[] = {{1, 300, 400}, {11, 390, 590}};
    for (const Case& c : cases) {
        const auto skill = Skill(NDamageType::Ad, 100, 1.5f, c.level);
        EXPECT_EQ(m_Caster.ability->GetTotalSkillAdDamage(c.level, *skill->m_SkillData), c.adPart) << c.level;
        EXPECT_EQ(m_Caster.ability->GetTotalSkillDamage(NJobType::None, skill.get(), nullptr), c.total)
            << c.level;
    }
}

}  // namespace
