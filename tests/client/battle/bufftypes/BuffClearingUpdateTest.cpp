// The kinds that strip buffs off their carrier on every frame: jails take its beneficial buffs (and
// PurgeBufff hurts it for each strip), shields its removable debuffs; permanent buffs stay; the triggered
// members clear only from their activated copy, which their holder adds when its skill or the carrier's
// low life says so.
#include "tests/client/battle/bufftypes/ExplosionKindFixture.h"

#include "client/battle/NGameManager.h"

#include <gtest/gtest.h>

namespace {

using bufftypes::HitUnit;

// Puts a stripping kind on a carrier next to a good buff, a removable debuff and a permanent one,
// then checks which of them survive. The fixture registers the three victims, KindRow adds the
// tested kind as row 1 and Give puts a row on the carrier. Jails and shields are stepped by whole
// frames, which both mark and remove buffs. The triggered kinds are updated by hand, so a stripped
// buff is merely marked there and the holder's step can be told from its copy's.
constexpr int kGood = 101;       // a beneficial stat buff
constexpr int kDebuff = 102;     // a removable debuff
constexpr int kPermanent = 103;  // a permanent buff that nothing strips
constexpr int kKindRow = 1;

class BuffClearingUpdateTest : public bufftypes::ExplosionKindTest {
protected:
    void SetUp() override {
        ExplosionKindTest::SetUp();
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        Row({.id = kGood, .type = NBuffType::Armor, .time = 60.0f});
        Row({.id = kDebuff, .type = NBuffType::ArmorDec, .time = 60.0f, .actTime = 60.0f}).m_CleanAble = true;
        // back() is the type row added last, so this line has to follow the kDebuff row directly;
        // a row put in between would receive the flag instead.
        m_Types.back().m_ActCleanAble = true;
        // This row is cleanable and of the same kind as kDebuff, so a shield that takes one and
        // leaves the other does so because of the permanent use.
        Row({.id = kPermanent, .type = NBuffType::ArmorDec, .use = NBuffUse::Permanent, .time = 60.0f})
            .m_CleanAble = true;
        m_Caster = Unit(NTeamFlag::Enemy);
        m_Carrier = Unit(NTeamFlag::User);
        Ap(m_Caster).m_Ap = 200;
        // A full life of 1000 makes the shares easy to read later: 500 is half and 250 a quarter,
        // either side of the 30 % condition of LastImmunity.
        m_Carrier->m_Ability->SetForceHpMax(1000);
        m_Carrier->m_Ability->SetHp(1000);
    }
    // The clearing kind's row, itself a removable debuff as such kinds are.
    NBuffTypeData& KindRow(NBuffType kind, float persent = 0.0f) {
        // The row is committed here so that a test can give it at once. A caller that changes the
        // returned row afterwards, as the shield tests do, has to commit again.
        NBuffTypeData& type = Kind(kKindRow, kind, 0.0f, persent);
        type.m_CleanAble = true;
        type.m_ActCleanAble = false;
        Commit();
        return type;
    }
    std::shared_ptr<NBuffInstance> Give(int row, bool active = false) {
        return AddAt(m_Carrier, row, active, m_Caster, eng::Vector3{0.0f});
    }
    // This looks at the carrier's list alone, so a buff that is marked for deletion still counts
    // until a frame removes it. Tests that need the mark itself ask ForceDelete.
    bool Carries(int row) const {
        for (const auto& buff : m_Carrier->m_Ability->BuffInstList()) {
            if (buff && buff->BuffData() && buff->BuffData()->m_BuffIndex == row) {
                return true;
            }
        }
        return false;
    }
    static void OneFrame() { eng::testing::RunFrames(1, 0.1f); }

    HitUnit* m_Caster = nullptr;
    HitUnit* m_Carrier = nullptr;
};

struct JailCase {
    NBuffType kind;
    std::int64_t hpLostPerStrip;
};

class JailTest : public BuffClearingUpdateTest, public ::testing::WithParamInterface<JailCase> {};

TEST_P(JailTest, StripsBeneficialBuffsOnTheNextFrameAndShowsItsTextOnlyWhenItDoes) {
    const JailCase& c = GetParam();
    // Each jail gets the 10 percent, though PurgeBufff alone is expected to turn it into damage;
    // the others must ignore it.
    KindRow(c.kind, 10.0f);
    ASSERT_TRUE(Give(kGood));
    ASSERT_TRUE(Give(kPermanent));
    // The jail is given after its victims, which lets a single frame both mark and remove them.
    // The buff given later in this test needs two frames.
    const std::shared_ptr<NBuffInstance> jail = Give(kKindRow);
    ASSERT_TRUE(jail);
    // Clearing the banners and reading the life after the last begin keeps whatever the begins
    // showed or did out of the counts for the frame.
    ClearBanners();
    const std::int64_t hp = m_Carrier->m_Ability->Hp();
    OneFrame();
    EXPECT_FALSE(Carries(kGood));
    EXPECT_TRUE(Carries(kPermanent)) << "permanent buffs are never stripped";
    EXPECT_TRUE(Carries(kKindRow)) << "the jail keeps itself";
    EXPECT_EQ(Banners().size(), 1u);
    EXPECT_EQ(hp - m_Carrier->m_Ability->Hp(), c.hpLostPerStrip);
    ClearBanners();
    OneFrame();
    EXPECT_TRUE(Banners().empty()) << "nothing stripped, nothing shown";
    EXPECT_EQ(hp - m_Carrier->m_Ability->Hp(), c.hpLostPerStrip) << "and no more damage";
    // A buff arriving while the jail lasts is listed before it: marked in this frame, gone in the next.
    const std::shared_ptr<NBuffInstance> late = Give(kGood);
    ASSERT_TRUE(late);
    OneFrame();
    EXPECT_TRUE(late->ForceDelete());
    OneFrame();
    EXPECT_FALSE(Carries(kGood));
    // The late buff is a second strip, so PurgeBufff has now cost 2 x 20 = 40 life; the frames
    // without a strip added nothing.
    EXPECT_EQ(hp - m_Carrier->m_Ability->Hp(), 2 * c.hpLostPerStrip);
}

// PurgeBufff also hurts its carrier by 10 % of the caster's 200 AP each frame it strips something.
INSTANTIATE_TEST_SUITE_P(
    Kinds, JailTest,
    ::testing::Values(JailCase{NBuffType::MagicJail, 0}, JailCase{NBuffType::Invalidation, 0},
                      JailCase{NBuffType::Judgment, 0}, JailCase{NBuffType::ThunderInvalidate, 0},
                      JailCase{NBuffType::StunPunch, 0}, JailCase{NBuffType::PurgeBufff, 20}));

class ShieldTest : public BuffClearingUpdateTest, public ::testing::WithParamInterface<NBuffType> {};

TEST_P(ShieldTest, StripsRemovableDebuffsAndSpawnsItsEffectOnlyOnce) {
    // KindRow marks the kind itself as cleanable. That is switched off here so that the shield is
    // not one of the removable debuffs it strips.
    KindRow(GetParam()).m_CleanAble = false;
    Commit();
    ASSERT_TRUE(Give(kDebuff));
    ASSERT_TRUE(Give(kPermanent));
    ASSERT_TRUE(Give(kGood));
    const std::shared_ptr<NBuffInstance> shield = Give(kKindRow);
    ASSERT_TRUE(shield);
    OneFrame();
    EXPECT_FALSE(Carries(kDebuff));
    EXPECT_TRUE(Carries(kPermanent)) << "permanent buffs are never stripped";
    EXPECT_TRUE(Carries(kGood));
    const eng::SceneObject* effect = shield->m_ActEffect.Get();
    ASSERT_TRUE(effect);
    ASSERT_TRUE(Give(kDebuff));
    // Two frames are run because a debuff that arrives after the shield is marked in one frame and
    // removed in the next, as with the jails.
    eng::testing::RunFrames(2, 0.1f);
    EXPECT_FALSE(Carries(kDebuff)) << "a debuff arriving later goes too";
    EXPECT_EQ(shield->m_ActEffect.Get(), effect) << "one effect however often it strips";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShieldTest, ::testing::Values(NBuffType::WhiteShield, NBuffType::WordShield));

TEST_F(BuffClearingUpdateTest, BreakThroughsHolderAddsTheCopyThatStripsOnlyWhenADebuffIsThere) {
    KindRow(NBuffType::BreakThrough).m_CleanAble = false;
    Commit();
    // The holder is added directly because Give passes no skill, and this kind's trigger depends
    // on one.
    const std::shared_ptr<NBuffInstance> holder =
        m_Carrier->m_Ability->AddBuffInstance(m_Caster, nullptr, m_Data->FindBuffData(kKindRow), SkillAt(1),
                                              nullptr, eng::Vector3{0.0f}, false, false);
    ASSERT_TRUE(holder);
    // The holder is updated alone: these units have no skill cool-down to stop it asking again.
    Real(holder).ProcessUpdate();
    EXPECT_FALSE(m_Carrier->m_Ability->FindBuffInst(NBuffType::BreakThrough, true)) << "nothing to strip";
    ASSERT_TRUE(Give(kDebuff));
    Real(holder).ProcessUpdate();
    EXPECT_TRUE(Carries(kDebuff)) << "the holder itself strips nothing";
    const std::shared_ptr<NBuffInstance> copy =
        m_Carrier->m_Ability->FindBuffInst(NBuffType::BreakThrough, true);
    ASSERT_TRUE(copy);
    Real(copy).ProcessUpdate();
    // No frame runs here, so the stripped debuff is still listed and can be found with its mark
    // set. The permanent row is not given in this test, so the ArmorDec found is kDebuff.
    EXPECT_TRUE(m_Carrier->m_Ability->FindBuffInst(NBuffType::ArmorDec, false)->ForceDelete());
    EXPECT_TRUE(copy->m_ActEffect);
}

TEST_F(BuffClearingUpdateTest, LastImmunityGoesToAnAllyWhenItsCarriersLifeIsLowAndItsCoolDownIsOver) {
    SummonField();
    NBuffTypeData& type = KindRow(NBuffType::IN_LastImmunity);
    type.m_BuffCool = 5.0f;
    m_Types.back().m_BuffCool = 5.0f;
    m_Rows.back().m_BuffCondition = 30.0f;
    Commit();
    NPlayer* ally = Enlisted(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> holder = Give(kKindRow);
    ASSERT_TRUE(holder);
    m_Carrier->m_Ability->SetHp(500);
    // Each refusal has one possible cause. First the timer is at its limit and life is 50 %, then
    // life is 25 % and the timer is just short at 4.9; the last update meets both conditions, with
    // a timer equal to the cool-down counting as over.
    holder->SetProcTimeSec(5.0f);
    Real(holder).ProcessUpdate();
    EXPECT_FALSE(ally->m_Ability->FindBuffInst(NBuffType::IN_LastImmunity, true)) << "half life is not low";
    EXPECT_FLOAT_EQ(holder->ProcTimeSec(), 5.0f);
    m_Carrier->m_Ability->SetHp(250);
    holder->SetProcTimeSec(4.9f);
    Real(holder).ProcessUpdate();
    EXPECT_FALSE(ally->m_Ability->FindBuffInst(NBuffType::IN_LastImmunity, true)) << "still cooling down";
    holder->SetProcTimeSec(5.0f);
    Real(holder).ProcessUpdate();
    const std::shared_ptr<NBuffInstance> copy =
        ally->m_Ability->FindBuffInst(NBuffType::IN_LastImmunity, true);
    ASSERT_TRUE(copy) << "a quarter of its life is below 30 %";
    EXPECT_EQ(copy->TargetPlayer(), ally);
    // Handing out the copy restarts the cool-down. The refused attempt at half life left the timer
    // at 5.
    EXPECT_FLOAT_EQ(holder->ProcTimeSec(), 0.0f);
}

}  // namespace
