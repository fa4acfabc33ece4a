// A buff's volley: one projectile per unit of its list, 0.3 s apart on the battle's clock, each costing the
// carrier the amount after its own hooks; the list is read as it is at every shot.
#include "tests/client/battle/bufftypes/HealDrainFixture.h"

#include "client/battle/bufftypes/begin/tasks/NBuffVolley.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using buffs::BuffRow;

// A carried buff that sees the hits about to land on its carrier, and may absorb them.
class HitHook : public NBuffInstance {
public:
    // Passes the hit on unchanged unless m_Absorb is set, which zeroes both amounts; the deal type
    // is handed on either way. m_Calls shows how often the carrier's hooks were asked.
    void OnBuffNotify_TryOnHitDamage(NPlayer* /*attPlayer*/,
                                     const std::shared_ptr<NSkillInstance>& /*skillInst*/, int adDamage,
                                     int apDamage, NVitalDealType vitalDealType, NProjectile* /*proj*/,
                                     NExplosion* /*exp*/, int& newAdDamage, int& newApDamage,
                                     NVitalDealType& newVitalDealType) override {
        ++m_Calls;
        newAdDamage = m_Absorb ? 0 : adDamage;
        newApDamage = m_Absorb ? 0 : apDamage;
        newVitalDealType = vitalDealType;
    }
    int m_Calls = 0;
    bool m_Absorb = false;
};

class BuffVolleyTest : public bufftypes::HealDrainTest {
protected:
    void SetUp() override {
        HealDrainTest::SetUp();
        Row({.id = 1, .type = NBuffType::SoulSteal, .time = 5.0f});
        Row({.id = 2, .type = NBuffType::Strength, .time = 5.0f});
        Commit();
        m_Carrier = Unit(NTeamFlag::Enemy, 1000);
        m_Caster = Unit(NTeamFlag::User);
        m_Hook = std::make_shared<HitHook>();
        // The hook rides on a buff of its own, separate from the one that fires the volley, so it
        // stands for whatever else the carrier has on it.
        Give(m_Carrier, 2, false, nullptr, nullptr, m_Carrier, m_Hook);
        // The volley's buff: its caster, source skill and kind go with every shot.
        m_Buff = std::make_shared<NRealTurnBuffInstance>();
        Give(m_Carrier, 1, false, m_Skill, nullptr, m_Caster, m_Buff);
        // Held by shared pointer, so a test can change the list after firing and the running
        // volley sees the change.
        m_List = std::make_shared<NBuffVolley::PlayerList>();
    }

    // The 75 is the buff parameter each projectile carries, and the damage is what each shot costs
    // the carrier, not the unit shot at.
    void Fire(int damage) {
        NBuffVolley::SpawnProjectileVolley(*m_Buff, m_Caster, eng::Vector3{0.0f, 1.0f, 0.0f}, m_Skill,
                                           NBuffVolley::Targets::Shared(m_List), 75.0f, damage,
                                           NApplyType::None);
    }
    // Frames of 10 ms up to that many seconds after the volley began.
    void RunTo(float seconds) {
        // The half frame of slack absorbs the rounding of the summed 0.01 steps, so no extra frame
        // runs at the end. RunTo(0) runs none at all. The time is counted from the start of the
        // volley, not from the last call.
        while (m_Clock + 0.005f < seconds) {
            eng::testing::RunFrames(1, 0.01f);
            m_Clock += 0.01f;
        }
    }

    NPlayer* m_Carrier = nullptr;
    NPlayer* m_Caster = nullptr;
    std::shared_ptr<HitHook> m_Hook;
    std::shared_ptr<NRealTurnBuffInstance> m_Buff;
    std::shared_ptr<NBuffVolley::PlayerList> m_List;
    // Seconds since the current volley began. A test that fires again must set it back to 0, or
    // RunTo would stop too early.
    float m_Clock = 0.0f;
};

TEST_F(BuffVolleyTest, ThreeTargetsAreShotAtZeroPointThreeAndPointSixSecondsEachCostingTheCarrier) {
    for (int i = 0; i < 3; ++i) {
        m_List->emplace_back(Unit(NTeamFlag::User));
    }
    // The first shot leaves inside this call, before a frame has run, so the step at 0 seconds
    // already expects one shot and 950 life.
    Fire(50);
    struct Step {
        float at;
        std::size_t shots;
        std::int64_t carrierHp;
    };
    // Each wait starts when the frame resumes the volley, so a shot may land a frame or two late.
    const Step steps[] = {{0.0f, 1, 950},  {0.28f, 1, 950}, {0.33f, 2, 900},
                          {0.58f, 2, 900}, {0.65f, 3, 850}, {2.0f, 3, 850}};
    for (const Step& step : steps) {
        RunTo(step.at);
        SCOPED_TRACE("at " + std::to_string(step.at) + " s");
        EXPECT_EQ(Shots().size(), step.shots);
        EXPECT_EQ(m_Carrier->m_Ability->Hp(), step.carrierHp);
    }
    EXPECT_EQ(m_Hook->m_Calls, 1) << "the carrier's hooks see the amount once";
    for (NProjectile* shot : Shots()) {
        EXPECT_FLOAT_EQ(shot->m_BuffParam, 75.0f);
        EXPECT_EQ(shot->m_BuffType, NBuffType::SoulSteal);
        EXPECT_TRUE(shot->ReAct());
        EXPECT_EQ(shot->m_OwnerPlayer.Get(), m_Caster);
        // Launched nearly straight up.
        EXPECT_GT((shot->Owner().Rotation() * eng::Vector3{0.0f, 0.0f, 1.0f}).y, 0.98f);
    }
}

TEST_F(BuffVolleyTest, TheListIsReadAtEveryShot) {
    struct Case {
        const char* what;
        int listed;
        int destroyedAt;  // -1: none
        bool addOneLater;
        std::size_t shots;
        float endsBy;  // the last shot has left by then
    };
    // In the second case the units at index 0 and 2 are shot at 0 and about 0.3 seconds; if the
    // dead entry cost a wait, the last shot would come near 0.6 and miss the 0.33 limit. In the
    // last case the added unit is third and is shot at near 0.6.
    const Case cases[] = {
        {"an empty list fires nothing", 0, -1, false, 0, 0.0f},
        {"a destroyed unit in the middle is skipped without a wait", 3, 1, false, 2, 0.33f},
        {"a destroyed unit at the end still costs its wait", 3, 2, false, 2, 0.33f},
        {"a unit added before the volley reaches it is shot at too", 2, -1, true, 3, 0.65f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one world, so shots from the case before have to go or they would be
        // counted again. The list, clock, hook count and life are reset for the same reason.
        for (NProjectile* shot : Shots()) {
            eng::World::DestroyImmediate(&shot->Owner());
        }
        m_List->clear();
        m_Clock = 0.0f;
        m_Hook->m_Calls = 0;
        Life(m_Carrier).SetHp(1000);
        for (int i = 0; i < c.listed; ++i) {
            m_List->emplace_back(Unit(NTeamFlag::User));
        }
        if (c.destroyedAt >= 0) {
            // Only the unit is destroyed; its entry stays in the list, so the volley meets a dead
            // entry and not a shorter list.
            eng::World::DestroyImmediate(&(*m_List)[static_cast<std::size_t>(c.destroyedAt)]->Owner());
        }
        Fire(10);
        if (c.addOneLater) {
            // At 0.1 seconds the first shot has left and the second is still waiting, so the list
            // grows in the middle of the volley.
            RunTo(0.1f);
            m_List->emplace_back(Unit(NTeamFlag::User));
        }
        RunTo(c.endsBy);
        EXPECT_EQ(Shots().size(), c.shots);
        // One more second is longer than three waits, enough for a surplus shot to appear.
        RunTo(c.endsBy + 1.0f);
        EXPECT_EQ(Shots().size(), c.shots) << "nothing more";
        // Only shots that leave cost life: three make 970, and the empty list leaves 1000.
        EXPECT_EQ(m_Carrier->m_Ability->Hp(), 1000 - 10 * static_cast<std::int64_t>(c.shots));
        EXPECT_EQ(m_Hook->m_Calls, 1) << "the hooks run even for an empty list";
    }
}

TEST_F(BuffVolleyTest, AnAbsorbedAmountStillFliesAndAFallenCarrierStopsTheVolley) {
    for (int i = 0; i < 3; ++i) {
        m_List->emplace_back(Unit(NTeamFlag::User));
    }
    // Absorbing changes only what the carrier pays. The projectiles do not depend on the amount
    // left after the hooks.
    m_Hook->m_Absorb = true;
    Fire(50);
    RunTo(1.0f);
    EXPECT_EQ(Shots().size(), 3u);
    EXPECT_EQ(m_Carrier->m_Ability->Hp(), 1000) << "a shield took it all";

    m_Hook->m_Absorb = false;
    m_Clock = 0.0f;
    Fire(50);
    // The three shots of the first volley still count, so four means that only the opening shot of
    // the second has left.
    EXPECT_EQ(Shots().size(), 4u);
    // Set between the first and second shot. The two units left are never shot at, and the carrier
    // has paid for one shot only: 1000 - 50 = 950.
    m_Carrier->m_PlayerState = NPlayer::NPlayerState::Disable;
    RunTo(1.0f);
    EXPECT_EQ(Shots().size(), 4u) << "no projectile after the carrier fell";
    EXPECT_EQ(m_Carrier->m_Ability->Hp(), 950);
}

TEST_F(BuffVolleyTest, AProjectileRowVolleyFiresFromTheCasterAndCostsNothing) {
    m_List->emplace_back(Unit(NTeamFlag::User));
    m_List->emplace_back(Unit(NTeamFlag::User));
    // A null projectile row ends the call at once. The check right after it needs no frames,
    // because a volley's first shot leaves within the call.
    NBuffVolley::SpawnBuffProjectileVolley(*m_Buff, nullptr, NBuffVolley::Targets::Shared(m_List),
                                           eng::Vector3{0.0f}, 0.0f, NApplyType::None);
    EXPECT_TRUE(Shots().empty()) << "no projectile row, no volley";
    NBuffVolley::SpawnBuffProjectileVolley(*m_Buff, m_Data->FindProjectileData(kShotRow),
                                           NBuffVolley::Targets::Shared(m_List), eng::Vector3{0.0f}, 0.0f,
                                           NApplyType::None);
    RunTo(0.33f);
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_EQ(Shots()[0]->m_OwnerPlayer.Get(), m_Caster);
    EXPECT_EQ(m_Carrier->m_Ability->Hp(), 1000);
    // This volley takes no damage amount, so there is nothing to ask the carrier's hooks about.
    EXPECT_EQ(m_Hook->m_Calls, 0);

    // Without a skill projectile nothing flies, and the hooks are not asked.
    m_Clock = 0.0f;
    // A skill made from empty data has no projectile, so even with an amount of 50 the volley ends
    // before the hooks; the count stays at the two shots from before.
    auto bare = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>());
    NBuffVolley::SpawnProjectileVolley(*m_Buff, m_Caster, eng::Vector3{0.0f}, bare,
                                       NBuffVolley::Targets::Shared(m_List), 1.0f, 50, NApplyType::None);
    RunTo(1.0f);
    EXPECT_EQ(Shots().size(), 2u);
    EXPECT_EQ(m_Hook->m_Calls, 0);
}

}  // namespace
