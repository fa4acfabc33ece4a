// The heal, drain and chain kinds on their frames: the healing circle, the life drain's four ticks, the
// alternating volley and the chain lightning that never strikes a unit twice.
#include "client/battle/ability/presentation/NBuffLine.h"
#include "tests/client/battle/bufftypes/UpdateFamilyFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Steps running buffs through time with Seconds and checks what their ticks do to life, stored
// amounts, targets and shots. A test casts a row, adjusts the live instance where needed, such as
// its m_BuffValue or its line, and only then lets time pass, so the first tick already sees the
// change. Place sets units along the x axis, so the distance between two of them is the difference
// of their x values.
class HealDrainChainUpdateTest : public bufftypes::UpdateFamilyTest {
protected:
    static void Place(NPlayer* unit, float x) { unit->Owner().SetPosition(eng::Vector3{x, 0.0f, 0.0f}); }
};

TEST_F(HealDrainChainUpdateTest, CircleOfSoulHealsItsWholeAmountToEveryAllyInReachAndStartsAgain) {
    Kind(1, NBuffType::CircleOfSoul);
    Commit();
    NPlayer* caster = Unit(NTeamFlag::User);
    NPlayer* carrier = Unit(NTeamFlag::User);
    NPlayer* near = Unit(NTeamFlag::User);
    NPlayer* far = Unit(NTeamFlag::User);
    // The caster stands far outside the reach of 3.5, so the heals below show that the circle is
    // centred on the carrier.
    Place(caster, 20.0f);
    Place(near, 3.0f);
    Place(far, 4.0f);
    for (NPlayer* unit : {carrier, near, far}) {
        Life(unit).SetHp(500);
    }
    const std::shared_ptr<NBuffInstance> circle = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(circle);
    // The row carries no value, so the gathered amount is set on the instance. After the heal of 7
    // it returns to zero, and the remaining 0.9 is not kept.
    circle->m_BuffValue = 7.9f;
    Seconds(1.0f);
    EXPECT_EQ(Life(carrier).Hp(), 507) << "floor(7.9)";
    EXPECT_EQ(Life(near).Hp(), 507);
    EXPECT_EQ(Life(far).Hp(), 500) << "beyond 3.5";
    EXPECT_FLOAT_EQ(circle->m_BuffValue, 0.0f);

    // Nobody of the caster's side in reach: the amount keeps gathering.
    NPlayer* foe = Unit(NTeamFlag::Enemy);
    Place(foe, 50.0f);
    // Sides are judged from the caster: the carrier stands at the very centre but is the caster's
    // enemy, so it does not count as someone to heal and the amount stays whole.
    const std::shared_ptr<NBuffInstance> lonely = Cast(foe, 1, false, caster);
    ASSERT_TRUE(lonely);
    lonely->m_BuffValue = 7.9f;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(lonely->m_BuffValue, 7.9f);
}

TEST_F(HealDrainChainUpdateTest, BloodLineSuckDrainsOnFourTicksAndEndsOnTheFourth) {
    Kind(1, NBuffType::BloodLineSuck, 10.0f).m_BuffMaxValue = 1000.0f;
    Commit();
    bufftypes::DrainHitter* caster = Unit(NTeamFlag::Enemy, 1000, 5);
    caster->m_HitOnTarget = 20;
    NPlayer* target = Unit(NTeamFlag::User);
    NPlayer* carrier = Unit(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> drain = Cast(carrier, 1, false, caster, target);
    ASSERT_TRUE(drain);
    ASSERT_EQ(drain->BuffPhase(), 2);
    for (int tick = 1; tick <= 3; ++tick) {
        // Shots stay in the world for 100 seconds, so the running total equals the number of ticks
        // so far.
        Seconds(1.0f);
        EXPECT_EQ(Shots().size(), static_cast<std::size_t>(tick)) << "one shot at the caster a tick";
        EXPECT_FALSE(drain->ForceDelete()) << tick;
    }
    Seconds(1.0f);
    EXPECT_EQ(Shots().size(), 4u);
    EXPECT_TRUE(drain->ForceDelete() || drain->Ended()) << "4.04 ticks counted";
    EXPECT_EQ(drain->BuffPhase(), 3);

    const std::shared_ptr<NBuffInstance> orphan = Cast(carrier, 1, false, nullptr, target);
    ASSERT_TRUE(orphan);
    Seconds(0.1f);
    EXPECT_TRUE(orphan->ForceDelete() || orphan->Ended()) << "no caster ends it at once";
}

TEST_F(HealDrainChainUpdateTest, LinaSkill3ShootsTwoUnitsInReachByTurnsAtItsRate) {
    Kind(1, NBuffType::LinaSkill3, 0.0f, 2.0f);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User, 1000, 10);
    NPlayer* first = Unit(NTeamFlag::Enemy);
    NPlayer* second = Unit(NTeamFlag::Enemy);
    NPlayer* away = Unit(NTeamFlag::Enemy);
    Place(first, 1.0f);
    Place(second, 2.0f);
    Place(away, 20.0f);
    const std::shared_ptr<NBuffInstance> volley = Cast(carrier, 1, false, carrier);
    ASSERT_TRUE(volley);
    volley->m_BuffValue = 5.0f;
    // The remembered unit is left out of the next search: the first, then the second alone (remembering
    // nobody), then both again.
    const NPlayer* remembered[] = {first, nullptr, first, nullptr};
    for (const NPlayer* expected : remembered) {
        Seconds(0.5f);
        EXPECT_EQ(volley->TargetPlayer(), expected);
    }
    // This makes 2.25 seconds in all. At two shots a second the fourth falls at 2.0 and a fifth
    // would be due at 2.5, so the count is read between two shots.
    Seconds(0.25f);
    EXPECT_EQ(Shots().size(), 4u) << "two a second";
}

TEST_F(HealDrainChainUpdateTest, IwSkillThunderGrowsTheChainToFreshUnitsInReachAndNeverStrikesTwice) {
    Kind(1, NBuffType::IW_SkillThunder, 0.0f, 3.0f);
    Commit();
    NPlayer* caster = Unit(NTeamFlag::User, 1000, 30);
    NPlayer* carrier = Unit(NTeamFlag::User);
    NPlayer* first = Unit(NTeamFlag::Enemy);
    NPlayer* second = Unit(NTeamFlag::Enemy);
    NPlayer* beyond = Unit(NTeamFlag::Enemy);
    Place(first, 1.0f);
    Place(second, 3.0f);
    Place(beyond, 10.0f);
    // The row's value of 3 limits each link, not the whole chain: the second unit is 2 from the
    // first, and the next one at 10 is 7 from the second.
    const std::shared_ptr<NBuffInstance> chain = Cast(carrier, 1, true, caster);
    ASSERT_TRUE(chain);
    auto* line = eng::SceneObject::Create("Chain")->AddComponent<NBuffLine>();
    // The chain keeps its struck units in the line's list, so the line is attached before the
    // first frame runs.
    Real(chain).SetBuffLine(line);
    // Three seconds are more than two links need, which gives the chain time to strike wrongly if
    // it could. With the half second further down, the total stays within the row's 5 seconds.
    for (int frame = 0; frame < 6; ++frame) {
        Seconds(0.5f);
    }
    EXPECT_EQ(line->m_AttachPlayerList.size(), 2u);
    EXPECT_LT(Life(first).Hp(), 1000);
    EXPECT_LT(Life(second).Hp(), 1000);
    EXPECT_EQ(Life(beyond).Hp(), 1000) << "7 from the last link, beyond 3";
    const std::int64_t once = Life(first).Hp();
    Seconds(0.5f);
    EXPECT_EQ(Life(first).Hp(), once) << "struck once";
}

}  // namespace
