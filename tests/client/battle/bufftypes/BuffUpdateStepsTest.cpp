// The named steps of the buffs' per-frame behaviours: the tick, the percent of a stat, the displacement
// that several pushes add to, the heal a heal-blocking kind refuses, distance travelled and the activated
// copy.
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;
using Update = NBuffUpdateSteps;

// Each test starts with one unit carrying a Bleed that it cast on itself. Row 2 is only in the
// table until a test adds it.
class BuffUpdateStepsTest : public bufftypes::BuffKindTest {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        Row({.id = 1, .type = NBuffType::Bleed, .time = 30.0f});
        Row({.id = 2, .type = NBuffType::Ignition, .time = 30.0f});
        // The rows have to be in the table before Add runs, because Add looks its row up at the
        // moment of the call.
        Commit();
        m_Unit = Fighter(NTeamFlag::User);
        m_Buff = Add(m_Unit, 1, false, m_Unit);
    }

    NPlayer* m_Unit = nullptr;
    std::shared_ptr<NBuffInstance> m_Buff;
};

// No frames run here, so the timer changes only through SetProcTimeSec and Tick. With no interval
// given, a tick is due at 1 second; a tick sets the timer to 0, which is why the second call
// fails. The limit itself counts: 0.4 is too early for an interval of 0.5, and 0.5 is enough.
TEST_F(BuffUpdateStepsTest, ATickActsOnTheFirstUpdateAndDropsTheTimePastItsInterval) {
    ASSERT_TRUE(m_Buff);
    m_Buff->SetProcTimeSec(1.0f);
    EXPECT_TRUE(Update::Tick(*m_Buff)) << "the timer starts at 1: the first update ticks";
    EXPECT_FALSE(Update::Tick(*m_Buff));
    m_Buff->SetProcTimeSec(1.7f);
    EXPECT_TRUE(Update::Tick(*m_Buff)) << "a 1.7 s frame ticks once";
    EXPECT_FLOAT_EQ(m_Buff->ProcTimeSec(), 0.0f) << "and the 0.7 s past the tick are dropped";
    m_Buff->SetProcTimeSec(0.4f);
    EXPECT_FALSE(Update::Tick(*m_Buff, 0.5f));
    m_Buff->SetProcTimeSec(0.5f);
    EXPECT_TRUE(Update::Tick(*m_Buff, 0.5f));
}

TEST_F(BuffUpdateStepsTest, APercentOfAStatIsTakenInSinglePrecisionAndRoundedDown) {
    struct Case {
        double stat;
        float persent;
        std::int64_t expected;
    };
    // 10 percent of 999 is 99.9 and gives 99. The float 33.3f lies slightly below 33.3, so the
    // same sum in double would floor to 332; rounding to single precision brings it back to 333.
    const Case cases[] = {
        {999.0, 10.0f, 99},
        {1000.0, 33.3f, 333},
        {-50.0, 10.0f, -5},
        // 64-bit hit points go through float: 2^24 + 1 reads as 2^24.
        {16777217.0, 100.0f, 16777216},
        {0.0, 50.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Update::PercentOf(c.stat, c.persent), c.expected) << c.stat << " x " << c.persent;
    }
}

// Both buffs sit on the same unit and add to the same DeltaX and DeltaZ: 0.1 + 0.25 = 0.35. If a
// push replaced the one before it, DeltaX would be 0.25.
TEST_F(BuffUpdateStepsTest, TwoPushesInOneFrameAddUp) {
    auto other = Add(m_Unit, 1, false, m_Unit);
    ASSERT_TRUE(other);
    Update::Displace(*m_Buff, {0.1f, 0.0f, 0.0f});
    Update::Displace(*other, {0.25f, 0.0f, -0.5f});
    EXPECT_NEAR(m_Unit->m_Ability->DeltaX, 0.35, 1e-6);
    EXPECT_NEAR(m_Unit->m_Ability->DeltaZ, -0.5, 1e-6);
}

TEST_F(BuffUpdateStepsTest, AHealBlockingKindTurnsTheHealIntoItsBanner) {
    EXPECT_TRUE(Update::Heal(*m_Buff, 10));
    // The Ignition is a second buff on the same unit. The healing Bleed is unchanged, so the
    // refusal depends on what else the unit carries.
    ASSERT_TRUE(Add(m_Unit, 2, false, m_Unit));
    EXPECT_FALSE(Update::Heal(*m_Buff, 10)) << "an Ignition refuses heals";
}

TEST_F(BuffUpdateStepsTest, DistanceTravelledActsOncePerWorldUnitWalked) {
    // BuffPos holds the place last measured from and m_BuffValue the distance so far, so both are
    // set before the first step.
    m_Buff->SetBuffPos(m_Unit->Owner().Position());
    m_Buff->m_BuffValue = 0.0f;
    m_Unit->Owner().SetPosition(m_Unit->Owner().Position() + eng::Vector3(0.6f, 0.0f, 0.0f));
    EXPECT_FALSE(Update::DistanceTravelled(*m_Buff));
    // The path is counted, not the straight line from the start: 0.6 + 0.6 = 1.2 passes 1, while
    // the unit stands only about 0.85 from where it began.
    m_Unit->Owner().SetPosition(m_Unit->Owner().Position() + eng::Vector3(0.0f, 0.0f, 0.6f));
    EXPECT_TRUE(Update::DistanceTravelled(*m_Buff)) << "1.2 units walked";
    EXPECT_FLOAT_EQ(m_Buff->m_BuffValue, 0.0f) << "the count starts again";
    EXPECT_FALSE(Update::DistanceTravelled(*m_Buff)) << "standing still walks nothing";
}

TEST_F(BuffUpdateStepsTest, AnActiveCopyIsTheSameRowActivatedOnTheUnit) {
    NPlayer* ally = Fighter(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> copy = Update::AddActiveCopy(*m_Buff, *ally);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->BuffActivate());
    EXPECT_EQ(copy->BuffData(), m_Buff->BuffData());
    // The copy's target is the unit it was added to, while the caster stays that of the first
    // buff.
    EXPECT_EQ(copy->TargetPlayer(), ally);
    EXPECT_EQ(copy->CastPlayer(), m_Buff->CastPlayer());
}

TEST_F(BuffUpdateStepsTest, WithoutACasterTheSkillDamageIsNothing) {
    // A buff may have no caster; the steps that ask for one then answer with zeros or null.
    auto orphan = Add(m_Unit, 1, false, nullptr);
    ASSERT_TRUE(orphan);
    const Update::Hit hit = Update::CasterSkillDamage(*orphan, m_Unit);
    EXPECT_EQ(hit.ad, 0);
    EXPECT_EQ(hit.ap, 0);
    EXPECT_EQ(Update::CasterSide(*orphan), nullptr);
}

}  // namespace
