// One skill hit on one unit (the target buff, the damage, the stagger), and the cinematic signals that put
// a skill's buffs on and off, fade the scene and hide models.
#include "client/battle/ability/NBuffInstance.h"
#include "client/net/session/NSession.h"
#include "tests/client/battle/units/DeliveryFixture.h"

#include <gtest/gtest.h>

namespace {

// The ids mean something only through the rows SetUp writes: the skill names its two buffs and the
// on-hit row, and the on-hit row names the third buff.
constexpr int kSkill = 7101;
constexpr int kBaseSkill = 7102;
constexpr int kUseSkill = 7103;
constexpr int kTarBuff = 7201;
constexpr int kSelfBuff = 7202;
constexpr int kOnHitBuff = 7203;
constexpr int kOnHit = 7301;
// Must not be 0, because the tests read an AniDamage of 0 as no stagger.
constexpr int kStaggerAnimation = 3;

class SkillHitTest : public delivery::DeliveryTest {
protected:
    // Rows go in before the units are made. Caster and target stand on opposite sides, three units
    // apart.
    void SetUp() override {
        DeliveryTest::SetUp();
        team::SetBuffRows(*m_Data, {kTarBuff, kSelfBuff, kOnHitBuff});
        NOnHitData onHit;
        onHit.m_OnHitIndex = kOnHit;
        onHit.m_Mecanim = kStaggerAnimation;
        onHit.m_OnHitBuffId = kOnHitBuff;
        // A chance of 1 takes the luck out of breaking into a base attack, so the stagger test
        // gives the same answer on every run.
        onHit.m_StopableBaseChance = 1.0f;
        testsupport::SetTableRows(m_Data->m_OnHitDataLoad, m_Data->m_OnHitDataMap, {onHit},
                                  &NOnHitData::m_OnHitIndex);
        // One hit with this skill can put on two buffs by different ways: the target buff straight
        // from the skill, the on-hit buff through the on-hit row.
        NSkillData& skill = AddSkill(kSkill, NTargetingType::Melee);
        skill.m_TarBuffDataId = kTarBuff;
        skill.m_SelfBuffDataId = kSelfBuff;
        skill.m_OnHitDataId = kOnHit;
        // These two carry only a type. They are what the target is playing in the stagger test,
        // never what hits it.
        AddSkill(kBaseSkill, NTargetingType::Melee).m_SkillType = NSkillType::Base;
        AddSkill(kUseSkill, NTargetingType::Melee).m_SkillType = NSkillType::Use;
        CommitSkills();
        m_Caster = MakeUnit("Caster", NTeamFlag::User, eng::Vector3{0.0f});
        m_Target = MakeUnit("Target", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 3.0f});
        // The target list holds the enemy alone; the self buff and the hide rules below both read
        // their target from it.
        Target(m_Caster, {m_Target});
    }
    // The cast is there because Ability takes a unit that is not const; the list is only read. Ids
    // are compared in order, so a change in the order buffs go on would fail the tests.
    static std::vector<int> Carried(const NPlayer* unit) {
        return Ability(const_cast<NPlayer*>(unit)).Carried();
    }

    delivery::StrikePlayer* m_Caster = nullptr;
    delivery::StrikePlayer* m_Target = nullptr;
};

// A full hit takes 100 of 1000 hit points, and the target buff goes on before the on-hit buff.
TEST_F(SkillHitTest, AHitPutsTheTargetBuffOnDealsTheDamageAndStaggers) {
    EXPECT_TRUE(m_Caster->ApplySkill(m_Target, Instance(kSkill), eng::Vector3{0.0f}, nullptr, nullptr));
    EXPECT_EQ(Hp(m_Target), 900);
    EXPECT_EQ(Carried(m_Target), (std::vector<int>{kTarBuff, kOnHitBuff}));
    EXPECT_EQ(m_Target->m_Ai->AniDamage(), kStaggerAnimation);
    const NBuffInstance* onHitBuff = Ability(m_Target).FindCarried(kOnHitBuff);
    // An ASSERT, since the next line reads through the pointer.
    ASSERT_TRUE(onHitBuff);
    EXPECT_TRUE(onHitBuff->m_HideBuffIcon);
    EXPECT_EQ(Ability(m_Target).FindCarried(kTarBuff)->TargetPlayer(), m_Target);
}

// Damage is the gate for the on-hit row: without it both the stagger and the on-hit buff stay
// away. The target buff does not depend on it, and the hit still counts as applied.
TEST_F(SkillHitTest, AHitWithoutDamagePutsTheBuffOnButNeitherDamagesNorStaggers) {
    m_Caster->m_HitAd = 0;
    EXPECT_TRUE(m_Caster->ApplySkill(m_Target, Instance(kSkill), eng::Vector3{0.0f}, nullptr, nullptr));
    EXPECT_EQ(Hp(m_Target), 1000);
    EXPECT_EQ(Carried(m_Target), std::vector<int>{kTarBuff});
    EXPECT_EQ(m_Target->m_Ai->AniDamage(), 0);
}

TEST_F(SkillHitTest, AHitIsRefusedWithoutSkillOrTargetAndWhileTheGameIsPaused) {
    EXPECT_FALSE(m_Caster->ApplySkill(m_Target, nullptr, eng::Vector3{0.0f}, nullptr, nullptr));
    EXPECT_FALSE(m_Caster->ApplySkill(nullptr, Instance(kSkill), eng::Vector3{0.0f}, nullptr, nullptr));
    // The time scale is static and outlives the test, so it goes back to 1 before the checks;
    // tests that run later would otherwise find the game paused.
    NSession::SetTimeScale(0.0f);
    EXPECT_FALSE(m_Caster->ApplySkill(m_Target, Instance(kSkill), eng::Vector3{0.0f}, nullptr, nullptr));
    NSession::SetTimeScale(1.0f);
    EXPECT_EQ(Hp(m_Target), 1000);
    EXPECT_TRUE(Carried(m_Target).empty());
    // A refused hit stops before the damage is even computed, so nothing is logged.
    EXPECT_TRUE(m_Caster->m_Hits.empty());
}

TEST_F(SkillHitTest, ASelfHitComputesTheDamageWithoutATarget) {
    m_Caster->ApplySkill(m_Caster, Instance(kSkill), eng::Vector3{0.0f}, nullptr, nullptr);
    // The whole log is compared, so the damage must be computed exactly once and by the path for a
    // hit on oneself.
    EXPECT_EQ(m_Caster->m_Hits, std::vector<std::string>{"self"});
}

// Being idle or in a base attack lets the stagger through, while a skill of another type runs on
// unbroken.
TEST_F(SkillHitTest, AUnitPlayingASkillIsStaggeredOnlyOutOfABaseAttack) {
    struct Case {
        const char* name;
        int playing;
        bool staggered;
    } const cases[] = {
        {"idle", 0, true},
        {"a base attack, chance 1", kBaseSkill, true},
        {"another skill", kUseSkill, false},
    };
    // All rounds use the same target, so its animation state is reset each time. At 100 a hit,
    // three rounds leave it far from falling, which would stop the stagger for another reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAiBase* ai = m_Target->m_Ai.Get();
        ai->AniState_Damage(0);
        ai->AniState_Skill(c.playing > 0 ? 1 : 0);
        ai->SetActiveSkillData(
            c.playing > 0 ? std::shared_ptr<const NSkillData>(m_Data->FindSkillData(c.playing)) : nullptr);
        m_Caster->ApplySkill(m_Target, Instance(kSkill), eng::Vector3{0.0f}, nullptr, nullptr);
        // The two states exclude each other: a stagger ends the skill that was playing, and a
        // skill that holds keeps its state at 1 with no stagger.
        EXPECT_EQ(ai->AniDamage(), c.staggered ? kStaggerAnimation : 0);
        EXPECT_EQ(ai->AniSkill(), c.staggered ? 0 : 1);
    }
}

TEST_F(SkillHitTest, ALethalHitKillsTheUnit) {
    // Less than the 100 of a hit, so hit points must stop at 0 and not go on to -50.
    m_Target->m_Ability->SetHp(50);
    m_Caster->ApplySkill(m_Target, Instance(kSkill), eng::Vector3{0.0f}, nullptr, nullptr);
    EXPECT_EQ(Hp(m_Target), 0);
    EXPECT_EQ(m_Target->m_PlayerState, NPlayer::NPlayerState::Disable);
    EXPECT_EQ(m_Target->m_Ai->AniDamage(), 0) << "a fallen unit is not staggered";
}

TEST_F(SkillHitTest, TheBuffSignalsPutTheSelfBuffOnAndTakeTheSkillsBuffsOff) {
    // The event carries an offset, and the expected buff position below is the cinematic's place
    // plus that offset.
    auto* buff = MakeEvent<SetBuffEvent>(kSkill, eng::Vector3{0.0f, 1.0f, 0.0f});
    m_Caster->OnCineSignal_Buff(buff);
    ASSERT_EQ(Carried(m_Caster), std::vector<int>{kSelfBuff});
    const NBuffInstance* selfBuff = Ability(m_Caster).FindCarried(kSelfBuff);
    EXPECT_EQ(selfBuff->TargetPlayer(), m_Target) << "the first target, the buff on the caster";
    EXPECT_EQ(selfBuff->BuffPos(), delivery::kCinePos + eng::Vector3(0.0f, 1.0f, 0.0f))
        << "a melee skill: at the event";

    // Only the state is changed, with no real death, so the buff from the first signal stays on
    // and the count shows whether the second one added anything.
    m_Caster->m_PlayerState = NPlayer::NPlayerState::Disable;
    m_Caster->OnCineSignal_Buff(buff);
    EXPECT_EQ(Carried(m_Caster).size(), 1u) << "a fallen unit takes no self buff";

    // The skill's own buff goes; the one the signal put on has no skill of the unit's to name it by.
    m_Caster->m_Ability->AddBuffInstance(m_Caster, m_Caster, m_Data->FindBuffData(kTarBuff), Instance(kSkill),
                                         nullptr, eng::Vector3{0.0f}, false, true);
    // The sequencer may also send the handler's name.
    EXPECT_TRUE(m_Caster->Owner().SendMessage("OnCineSignal_UnBuff",
                                              eng::OperationArg::ObjectRef(MakeEvent<SetBuffEvent>(kSkill))));
    // Buffs are taken off by the skill they were given with, so the target buff, put on here with
    // an instance of the skill, is the one that goes.
    EXPECT_EQ(Carried(m_Caster), std::vector<int>{kSelfBuff});
}

TEST_F(SkillHitTest, TheFadeSignalKeepsTheUnitAndItsTargetsLitAndHeedsItsSide) {
    // The caster is on the User side, so the same event is first ignored and then obeyed as its
    // side changes. The refused case has to come first, since nothing lifts the fade between the
    // two checks.
    auto* fade = MakeEvent<SetFadeEvent>(kSkill);
    fade->SetDuration(1.0f);
    fade->m_ExceptTarget = true;
    fade->m_TeamFlag = NTeamFlag::Enemy;
    m_Caster->OnCineSignal_FadeScene(fade);
    EXPECT_FALSE(m_Battle->IsFadeScene()) << "a fade for the other side";

    fade->m_TeamFlag = NTeamFlag::User;
    m_Caster->OnCineSignal_FadeScene(fade);
    EXPECT_TRUE(m_Battle->IsFadeScene());
}

TEST_F(SkillHitTest, ShowFlagsHideAndShowModels) {
    // An enemy outside the caster's target list. It tells hiding the units a skill does not use
    // apart from hiding everyone.
    delivery::StrikePlayer* bystander =
        MakeUnit("Bystander", NTeamFlag::Enemy, eng::Vector3{5.0f, 0.0f, 0.0f});
    auto* hide = MakeEvent<SetHideEvent>(kSkill);
    hide->m_ApplyPlayer = true;
    using Flag = SetHideEvent::ShowFlag;
    // The order of rows matters. HideSelf starts from what HideAllWithOutSelf left, the caster
    // alone, and so leaves nobody; UnHideSelf then brings back the caster and no one else.
    struct Case {
        Flag flag;
        bool caster, target, other;
    } const cases[] = {
        {Flag::HideUnUsed, true, true, false},          {Flag::HideAll, false, false, false},
        {Flag::HideAllWithOutSelf, true, false, false}, {Flag::HideSelf, false, false, false},
        {Flag::UnHideSelf, true, false, false},         {Flag::UnHideAll, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flag));
        // Each rule starts from every model shown, except the self rules, which act on the state they find.
        if (c.flag != Flag::HideSelf && c.flag != Flag::UnHideSelf) {
            m_Caster->OnSignal_UndoShowFlag(hide);
        }
        hide->m_ShowFlag = c.flag;
        m_Caster->OnSignal_ShowFlag(hide);
        EXPECT_EQ(m_Caster->RenderModel(), c.caster);
        EXPECT_EQ(m_Target->RenderModel(), c.target);
        EXPECT_EQ(bystander->RenderModel(), c.other);
    }
}

}  // namespace
