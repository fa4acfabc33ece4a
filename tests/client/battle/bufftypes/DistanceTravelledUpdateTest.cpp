// The wounds that bleed per world unit walked: a push counts as walking, the remainder past a unit is
// dropped, stacks multiply the victim's own share, and the persistent bleeding hurts per second as well.
#include "client/battle/bufftypes/update/NDistanceTravelledUpdate.h"
#include "tests/client/battle/bufftypes/DamageOverTimeFixture.h"

#include <gtest/gtest.h>

namespace {

// Each test casts a row on a carrier, moves the carrier with Push and lets one Step turn the way
// into damage, read back as lost life. Row values are percentages, so 10.0f on a stat of 100 is a
// hit of 10.
class DistanceTravelledUpdateTest : public bufftypes::DamageOverTimeTest {
protected:
    // Only the position changes here; the buff notices the move at its next update, so a Step has
    // to follow before life is checked.
    static void Push(NPlayer* unit, float x) {
        unit->Owner().SetPosition(unit->Owner().Position() + eng::Vector3(x, 0.0f, 0.0f));
    }
};

TEST_F(DistanceTravelledUpdateTest, ABleedPushedTwoAndAHalfUnitsHitsOnceAndKeepsNothing) {
    Kind(1, NBuffType::Bleed, 10.0f);
    Commit();
    auto* caster = Dot(NTeamFlag::Enemy, 1000, 0, 100);
    auto* carrier = Dot(NTeamFlag::User, 1000);
    auto buff = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(buff);
    Run(buff, 2.0f);
    EXPECT_EQ(Hp(carrier), 1000) << "standing still costs nothing";
    Push(carrier, 2.5f);
    Step(buff, 0.1f);
    EXPECT_EQ(Hp(carrier), 990) << "one hit of 10 % of the caster's AP";
    EXPECT_FLOAT_EQ(buff->m_BuffValue, 0.0f) << "the 1.5 units past the hit are dropped";
    // Had any of the 1.5 spare units been kept, 0.9 more would complete another unit and cost a
    // second 10 life.
    Push(carrier, 0.9f);
    Step(buff, 0.1f);
    EXPECT_EQ(Hp(carrier), 990);
}

// The victim's own AD share times its stacks (held to the stack cap), per unit walked, held to the row's cap.
TEST_F(DistanceTravelledUpdateTest, SoulCryingHurtsByTheVictimsStacksAndItsOwnAttack) {
    NBuffTypeData& type = Kind(1, NBuffType::SoulCrying, 10.0f);
    type.m_BuffOverlapCount = 3;
    type.m_BuffMaxValue = 45.0f;
    Commit();
    struct Case {
        int overlap;
        int victimAd;
        std::int64_t taken;
    };
    // The multiplier is the overlap count plus one, at most 3: overlap 0 gives 10, overlap 2 gives
    // 30, and overlap 5 is held to 30 as well. With AD 200 the product is 20 * 3 = 60, which the
    // row's maximum cuts to 45.
    const Case cases[] = {{0, 100, 10}, {2, 100, 30}, {5, 100, 30}, {2, 200, 45}};
    for (const Case& c : cases) {
        // The caster's 999 AD and AP would show at once as far larger hits if its stats were used
        // instead of the victim's.
        auto* caster = Dot(NTeamFlag::Enemy, 1000, 999, 999);
        auto* carrier = Dot(NTeamFlag::User, 1000, c.victimAd);
        auto buff = Cast(carrier, 1, false, caster);
        ASSERT_TRUE(buff);
        buff->SetOverlapCount(c.overlap);
        Push(carrier, 1.0f);
        Step(buff, 0.1f);
        EXPECT_EQ(1000 - Hp(carrier), c.taken) << c.overlap << " stacks, AD " << c.victimAd;
    }
}

TEST_F(DistanceTravelledUpdateTest, PersistentBleedingHurtsPerUnitWalkedAndPerSecond) {
    Kind(1, NBuffType::PersistentBleeding, 10.0f);
    Commit();
    auto* caster = Dot(NTeamFlag::Enemy, 1000, 100, 0, 7);
    auto* carrier = Dot(NTeamFlag::User, 1000);
    auto holder = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(holder);
    Push(carrier, 1.0f);
    Step(holder, 0.1f);
    EXPECT_EQ(Hp(carrier), 1000) << "the holder does nothing";
    auto buff = Cast(carrier, 1, true, caster);
    ASSERT_TRUE(buff);
    // Measuring starts from where the carrier stands now, so the unit walked under the holder is
    // not counted again.
    buff->SetBuffPos(carrier->Owner().Position());
    // A full second already on the proc timer makes the timed hit due in the zero-length step
    // below, together with the walked one.
    buff->SetProcTimeSec(1.0f);
    Push(carrier, 1.0f);
    Step(buff, 0.0f);
    EXPECT_EQ(Hp(carrier), 1000 - 10 - 7) << "10 % of the caster's AD walked, and its hit of the second";
    // Two frames of 0.25 s without a move: no unit is walked and the next second is not yet full,
    // so life stays at 983.
    Run(buff, 0.5f);
    EXPECT_EQ(Hp(carrier), 983);
}

TEST_F(DistanceTravelledUpdateTest, WithoutACasterTheWoundsCountTheWayButHurtNothing) {
    Kind(1, NBuffType::Bleed, 10.0f);
    Kind(2, NBuffType::IH_DeepBleed, 10.0f);
    Commit();
    // A fresh carrier for each row keeps the two kinds' results apart.
    for (int row : {1, 2}) {
        auto* carrier = Dot(NTeamFlag::User, 1000);
        auto buff = Cast(carrier, row, true, nullptr);
        ASSERT_TRUE(buff);
        buff->SetBuffPos(carrier->Owner().Position());
        Push(carrier, 3.0f);
        Step(buff, 0.1f);
        EXPECT_EQ(Hp(carrier), 1000);
        EXPECT_FLOAT_EQ(buff->m_BuffValue, 0.0f);
    }
}

}  // namespace
