// How the presentation kinds begin: banners by form, effects placed, turned and sized over the carrier,
// and the presentation objects a kind cannot do without.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/data/NSkillData.h"
#include "client/resources/NObjectTemplate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using buffs::BuffRow;

// The set-up names both effect prefabs by string id, KindRow ties a kind to the pair, and
// EffectName reads back which of the two a begin placed. Each test makes its rows, calls Commit
// and only then adds its buffs.
class PresentationBuffBeginTest : public bufftypes::BuffKindTest {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        // Each effect carries a marker child that names it.
        NObjectTemplate::Register("bundle/effect/Begin.prefab", "", [](eng::SceneObject& effect) {
            eng::SceneObject::Create("Begin.prefab", &effect);
        });
        NObjectTemplate::Register("bundle/effect/Act.prefab", "", [](eng::SceneObject& effect) {
            eng::SceneObject::Create("Act.prefab", &effect);
        });
        // The ids 801 and 802 are the ones KindRow writes into the effect path fields, and the
        // strings must equal the names registered above letter for letter.
        m_Data->m_StringDataMap.Insert(801, std::make_shared<std::string>("bundle/effect/Begin.prefab"));
        m_Data->m_StringDataMap.Insert(802, std::make_shared<std::string>("bundle/effect/Act.prefab"));
        m_Data->m_StringDataLoad = true;
    }

    // A row of the kind whose banners read "B" and "D" and whose effects are the two above.
    NBuffTypeData& KindRow(int id, NBuffType kind, float value = 0.0f) {
        // The row is handed back by reference, so a caller can still set a field such as
        // m_ExpScale before Commit.
        NBuffTypeData& type = Row({.id = id, .type = kind, .value = value, .time = 5.0f});
        type.m_BuffDescNs = "B";
        type.m_DeBuffDescNs = "D";
        type.m_BeginBuffPath = 801;
        type.m_ActBuffPath = 802;
        return type;
    }
    // Gives an empty string for a buff without an effect and for an effect without a child, so a
    // check that a name is absent holds in both cases. Child 0 is the marker that the registration
    // callback creates.
    static std::string EffectName(const NBuffInstance& buff) {
        const eng::SceneObject* effect = buff.m_InitEffect.Get();
        return effect && effect->ChildCount() > 0 ? effect->GetChild(0)->Name() : std::string();
    }
};

TEST_F(PresentationBuffBeginTest, EachFormShowsItsOwnBannersAndEffects) {
    struct Case {
        NBuffType kind;
        bool active;
        bool withCaster;
        std::vector<std::string> banners;
        // The kind's own kept effect; the base begin adds the begin effect to a kind that keeps none.
        const char* effect;
    };
    const char* const kBegin = "Begin.prefab";
    const char* const kAct = "Act.prefab";
    const Case cases[] = {
        {NBuffType::SandVortex, false, true, {"D"}, nullptr},
        {NBuffType::SoulSprint, true, true, {"D"}, nullptr},
        {NBuffType::StoneSkin, false, true, {"B"}, nullptr},
        {NBuffType::StoneSkin, true, true, {}, nullptr},
        {NBuffType::SuperStrength, true, true, {"B"}, nullptr},
        {NBuffType::BreakArmor, false, true, {"D"}, nullptr},
        {NBuffType::Cheerup, false, true, {"B", "D"}, nullptr},
        {NBuffType::LifeExtraction, false, false, {}, nullptr},
        {NBuffType::LifeExtraction, false, true, {"B"}, nullptr},
        {NBuffType::StarMarker, false, false, {}, nullptr},
        {NBuffType::Spectrum, true, true, {"B"}, nullptr},
        {NBuffType::Spectrum, false, true, {}, nullptr},
        {NBuffType::GlassOfDrink, true, true, {"B", "D"}, nullptr},
        {NBuffType::HalleyComet, true, true, {"B"}, nullptr},
        {NBuffType::HalleyComet, false, true, {"D"}, kBegin},
        {NBuffType::SuckSoulFragment, false, true, {"D"}, kBegin},
        {NBuffType::ThunderHammer, true, true, {"D"}, kAct},
        {NBuffType::ThunderHammer, false, true, {}, kBegin},
        {NBuffType::SunReflector, true, true, {"B"}, kAct},
        {NBuffType::SunReflector, false, true, {}, nullptr},
        {NBuffType::BreakThrough, true, true, {}, kBegin},
        {NBuffType::ForceDoorOpen, false, true, {}, kBegin},
        {NBuffType::ForceDoorOpen, true, true, {}, nullptr},
        {NBuffType::SoulAura, true, true, {}, kBegin},
    };
    int id = 0;
    // One row per case, even where a kind appears twice: the id is the case's place in the table,
    // so StoneSkin's two forms use rows 3 and 4. The second loop counts the same way and must keep
    // the same order.
    for (const Case& c : cases) {
        KindRow(++id, c.kind);
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        ++id;
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.active ? " active" : " plain"));
        ClearBanners();
        NPlayer* carrier = Fighter(NTeamFlag::User);
        NPlayer* ally = Fighter(NTeamFlag::User);
        // The caster on the carrier's side, named with the carrier as target: a Buff begin.
        const std::shared_ptr<NBuffInstance> buff =
            Add(carrier, id, c.active, c.withCaster ? ally : nullptr, carrier);
        ASSERT_TRUE(buff);
        // The lists are compared in order: Cheerup has to show B before D, and a case with an
        // empty list has to show nothing.
        EXPECT_EQ(Banners(), c.banners);
        // A named effect must be found. A null only rules out the act effect, because the base
        // begin may have placed the begin effect there; an empty name passes as well.
        if (c.effect) {
            EXPECT_NE(EffectName(*buff).find(c.effect), std::string::npos) << EffectName(*buff);
        } else {
            EXPECT_EQ(EffectName(*buff).find("Act"), std::string::npos) << EffectName(*buff);
        }
        EXPECT_FLOAT_EQ(buff->ProcTimeSec(), 1.0f);
    }
}

TEST_F(PresentationBuffBeginTest, TheStarMarkerAndTheManualTellTheCarriersSideFromTheCasters) {
    KindRow(1, NBuffType::StarMarker);
    KindRow(2, NBuffType::BattleManual);
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    NPlayer* ally = Fighter(NTeamFlag::User);
    NPlayer* enemy = Fighter(NTeamFlag::Enemy);
    struct Case {
        int row;
        NPlayer* caster;
        const char* banner;
        const char* effect;
    };
    // The same carrier meets an ally and an enemy as caster for both kinds. StarMarker is told
    // apart by its banner alone, while BattleManual swaps its effect too: the begin effect from an
    // ally, the act effect from an enemy.
    const Case cases[] = {{1, ally, "B", ""},
                          {1, enemy, "D", ""},
                          {2, ally, "B", "Begin.prefab"},
                          {2, enemy, "D", "Act.prefab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ClearBanners();
        // The target names the enemy: the begin deal type would say otherwise.
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, c.row, false, c.caster, enemy);
        ASSERT_TRUE(buff);
        EXPECT_EQ(Banners(), std::vector<std::string>{c.banner});
        // An empty expected name is found in any string, so the two StarMarker cases put no demand
        // on the effect.
        EXPECT_NE(EffectName(*buff).find(c.effect), std::string::npos) << EffectName(*buff);
        carrier->m_Ability->ClearBuffInstALL();
        carrier->m_Ability->FlushBuffInst();
    }
}

TEST_F(PresentationBuffBeginTest, InvalidationShowsItsBannerOnlyOverACarrierWhoseBaseAttackFlies) {
    KindRow(1, NBuffType::Invalidation);
    Commit();
    NSkillData arrow;
    arrow.m_SkillIndex = 9001;
    arrow.m_TargetingType = NTargetingType::Projectile;
    NSkillData blade;
    blade.m_SkillIndex = 9002;
    blade.m_TargetingType = NTargetingType::Melee;
    testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap,
                              std::vector<NSkillData>{arrow, blade}, &NSkillData::m_SkillIndex);
    struct Case {
        int baseSkill;
        std::vector<std::string> banners;
    };
    // Skill 0 is neither of the two rows, so the third case covers a carrier whose base attack
    // names none of them: it shows no banner, like the melee one.
    const Case cases[] = {{9001, {"B"}}, {9002, {}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseSkill);
        // The card row is copied, changed and written back before the carrier is made, so the new
        // base skill is in place from the carrier's start.
        NCardData row = *m_Data->FindCardData(static_cast<int>(kCard));
        row.m_BaseSkillDataId0 = c.baseSkill;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{row},
                                  &NCardData::m_CardIndex);
        ClearBanners();
        NPlayer* carrier = Fighter(NTeamFlag::User);
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, carrier, carrier);
        ASSERT_TRUE(buff) << "the base begin runs either way";
        EXPECT_EQ(Banners(), c.banners);
    }
}

TEST_F(PresentationBuffBeginTest, TimersEffectsAndPlacesThatKindsPrepare) {
    KindRow(1, NBuffType::WormNest);
    KindRow(2, NBuffType::Suffocation);
    // Rows 3 and 4 carry the same value of 2.5, but only row 3 sets m_ExpScale. Their effects come
    // out at scales 2.5 and 1.0.
    KindRow(3, NBuffType::ValleyOfWind, 2.5f).m_ExpScale = true;
    KindRow(4, NBuffType::DeepSolitude, 2.5f);
    KindRow(5, NBuffType::EnergyCharge);
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    NPlayer* caster = Fighter(NTeamFlag::User);
    carrier->Owner().SetPosition({10.0f, 0.0f, 5.0f});

    // The call is made directly to pass a position of its own. At (4, 0, 4) it is well away from
    // the carrier at (10, 0, 5), so an x of 4 tells the given place from the carrier's.
    carrier->m_Ability->AddBuffInstance(caster, nullptr, m_Data->FindBuffData(1), nullptr, nullptr,
                                        eng::Vector3{4.0f, 0.0f, 4.0f}, false, false);
    const std::shared_ptr<NBuffInstance> nest = carrier->m_Ability->FindBuffInst(NBuffType::WormNest, false);
    ASSERT_TRUE(nest);
    EXPECT_FLOAT_EQ(nest->ProcTimeSec(), 3.0f);
    ASSERT_TRUE(nest->m_InitEffect);
    EXPECT_FLOAT_EQ(nest->m_InitEffect->Position().x, 4.0f) << "the nest lies where the buff was laid";

    // From 0 the first tick is a full second away; a kind that begins at 1.0 ticks on its first
    // update.
    EXPECT_FLOAT_EQ(Add(carrier, 2, false, caster)->ProcTimeSec(), 0.0f);

    const std::shared_ptr<NBuffInstance> sized = Add(carrier, 3, true, caster);
    ASSERT_TRUE(sized->m_InitEffect);
    EXPECT_FLOAT_EQ(sized->m_InitEffect->LocalScale().x, 2.5f) << "sized by the value";
    const std::shared_ptr<NBuffInstance> unsized = Add(carrier, 4, true, caster);
    ASSERT_TRUE(unsized->m_InitEffect);
    EXPECT_FLOAT_EQ(unsized->m_InitEffect->LocalScale().x, 1.0f) << "the type row does not scale it";

    // The charge glows beside the carrier, on the side its caster faces; without a caster it stays put.
    for (NPlayer* whoCasts : {caster, static_cast<NPlayer*>(nullptr)}) {
        SCOPED_TRACE(whoCasts ? "caster" : "no caster");
        ClearBanners();
        const std::shared_ptr<NBuffInstance> charge = Add(carrier, 5, false, whoCasts);
        ASSERT_TRUE(charge);
        ASSERT_TRUE(charge->m_InitEffect);
        if (whoCasts) {
            // The carrier stands at (10, 0, 5), so the glow is shifted by -0.2 in x, 3 in y and
            // 0.4 in z: 10 - 0.2 = 9.8 and 5 + 0.4 = 5.4.
            EXPECT_FLOAT_EQ(charge->m_InitEffect->Position().x, 9.8f);
            EXPECT_FLOAT_EQ(charge->m_InitEffect->Position().y, 3.0f);
            EXPECT_FLOAT_EQ(charge->BuffPos().z, 5.4f);
        } else {
            EXPECT_FLOAT_EQ(charge->BuffPos().x, 0.0f);
        }
        EXPECT_EQ(Banners(), std::vector<std::string>{"D"});
        carrier->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{charge});
        charge->EndBuff();
        carrier->m_Ability->ClearBuffInstALL();
        carrier->m_Ability->FlushBuffInst();
    }
}

TEST_F(PresentationBuffBeginTest, TheBoomerangShieldReplacesItsStartEffectsWithThreeAThirdOfATurnApart) {
    KindRow(1, NBuffType::BoomerangShield);
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, carrier);
    ASSERT_TRUE(buff);
    // Calling front() on an empty list is undefined, so an empty one gives a null reference
    // instead. The shield is noted before the second begin, to show afterwards that the front one
    // was replaced.
    const eng::Ref<eng::SceneObject> first =
        buff->m_InitEffectList.empty() ? eng::Ref<eng::SceneObject>() : buff->m_InitEffectList.front();
    Real(buff).BuffBegin();
    ASSERT_EQ(buff->m_InitEffectList.size(), 3u) << "begun twice, still three";
    EXPECT_NE(buff->m_InitEffectList.front(), first);
    std::vector<float> yaws;
    for (const eng::Ref<eng::SceneObject>& shield : buff->m_InitEffectList) {
        // Rounding removes the small error of the angle conversion, and a negative yaw is turned
        // by a full circle: -120 reads as 240. The list is compared in order, so the shields must
        // also be placed in the order 0, 120, 240.
        const float yaw = std::round(shield->EulerAngles().y);
        yaws.push_back(yaw < 0.0f ? yaw + 360.0f : yaw);
    }
    EXPECT_EQ(yaws, (std::vector<float>{0.0f, 120.0f, 240.0f}));
}

TEST_F(PresentationBuffBeginTest, AnEnemyAssaultFacesTheEnemySideOrLooksAheadWithoutOne) {
    KindRow(1, NBuffType::EnemyAssault);
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::User);
    // A quarter turn points the carrier along x, so an effect left at an unturned heading would
    // fail the check below.
    carrier->Owner().SetRotation(eng::Quaternion::AngleAxis(90.0f, eng::Vectors::Up));
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, carrier);
    ASSERT_TRUE(buff);
    ASSERT_TRUE(buff->m_InitEffect);
    EXPECT_NEAR(buff->m_InitEffect->Forward().x, 1.0f, 1e-4f) << "no enemy side: straight ahead";
}

TEST_F(PresentationBuffBeginTest, ADuelOrAFateWithoutItsPresentationIsCalledOff) {
    KindRow(1, NBuffType::SkeinOfProphecy);
    KindRow(2, NBuffType::Betting);
    KindRow(3, NBuffType::SoulFragments);
    Commit();
    NPlayer* carrier = Fighter(NTeamFlag::Enemy);
    NPlayer* caster = Fighter(NTeamFlag::User);
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        // The begin does not refuse the buff: Add still returns the instance, and the calling off
        // shows as the delete flag together with phase 2, with no banner shown.
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, row, false, caster);
        ASSERT_TRUE(buff);
        EXPECT_TRUE(buff->ForceDelete());
        EXPECT_EQ(buff->BuffPhase(), 2);
        EXPECT_TRUE(Banners().empty());
    }
    // The soul fragments only skip what their missing presentation would do.
    const std::shared_ptr<NBuffInstance> fragments = Add(carrier, 3, false, caster);
    ASSERT_TRUE(fragments);
    EXPECT_FALSE(fragments->ForceDelete());
    EXPECT_TRUE(fragments->m_InitEffect);
}

}  // namespace
