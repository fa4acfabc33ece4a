// The burns, poisons, curses and drains that hurt their carrier once a second: where each kind's amount
// comes from, which form of the buff ticks, what the stacking suffocation, the dark heal and the blood
// cocoon do of their own, and the steel pile that hits once when its victim leaves it.
#include "client/battle/bufftypes/update/NPeriodicDamageUpdate.h"
#include "tests/client/battle/bufftypes/DamageOverTimeFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PeriodicDamageUpdateTest : public bufftypes::DamageOverTimeTest {};

// Each tick takes one share more of the caster's AP than the last, and never more than the cap per tick.
TEST_F(PeriodicDamageUpdateTest, SuffocationTakesOneShareMorePerTickUpToItsCap) {
    NBuffTypeData& type = Kind(1, NBuffType::Suffocation, 10.0f);
    type.m_BuffMaxValue = 25.0f;
    Commit();
    auto* caster = Dot(NTeamFlag::Enemy, 1000, 0, 100);
    auto* carrier = Dot(NTeamFlag::User, 1000);
    auto buff = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(buff);
    std::vector<std::int64_t> taken;
    for (int second = 0; second < 4; ++second) {
        const std::int64_t before = Hp(carrier);
        Run(buff, 1.0f);
        taken.push_back(before - Hp(carrier));
    }
    EXPECT_EQ(taken, (std::vector<std::int64_t>{10, 20, 25, 25})) << "1x, 2x, then held at the cap";
    EXPECT_FLOAT_EQ(buff->m_BuffValue, 4.0f);
}

TEST_F(PeriodicDamageUpdateTest, WithoutACasterSuffocationStillCountsItsTicks) {
    Kind(1, NBuffType::Suffocation, 10.0f);
    Commit();
    auto* carrier = Dot(NTeamFlag::User, 1000);
    auto buff = Cast(carrier, 1, false, nullptr);
    ASSERT_TRUE(buff);
    Run(buff, 2.0f);
    EXPECT_FLOAT_EQ(buff->m_BuffValue, 2.0f);
    EXPECT_EQ(Hp(carrier), 1000);
}

// The kinds that are a row of parameters: the amount each tick takes in either form of the buff.
TEST_F(PeriodicDamageUpdateTest, EachKindTakesItsAmountInTheFormItTicksIn) {
    struct Case {
        const char* what;
        NBuffType kind;
        float persent;
        float max;
        bool active;
        int casterAd;
        int casterHit;
        std::int64_t taken;
    };
    const Case cases[] = {
        {"IgnitionAD forces a share of the caster's AD", NBuffType::IgnitionAD, 10.0f, 0.0f, false, 200, 7,
         20},
        {"IgnitionAD with no share deals nothing", NBuffType::IgnitionAD, 10.0f, 0.0f, false, 5, 7, 0},
        {"TreeJail deals its forced share as AP", NBuffType::TreeJail, 10.0f, 0.0f, false, 300, 0, 30},
        {"GraceOfIce's holder does nothing", NBuffType::GraceOfIce, 0.0f, 0.0f, false, 0, 9, 0},
        {"GraceOfIce's active copy deals the skill hit", NBuffType::GraceOfIce, 0.0f, 0.0f, true, 0, 9, 9},
        {"HighHaemostasis's active copy deals the skill hit", NBuffType::HighHaemostasis, 0.0f, 0.0f, true, 0,
         6, 6},
        {"GrenadeFragments's holder does nothing", NBuffType::GrenadeFragments, 0.0f, 0.0f, false, 0, 6, 0},
        {"Antikythera without an attack-speed bonus deals nothing", NBuffType::Antikythera, 0.0f, 0.0f, false,
         0, 8, 0},
        {"Surge takes a share of the life maximum, held at its cap", NBuffType::Surge, 10.0f, 50.0f, true, 0,
         0, 50},
        {"MentalCollapse takes a share of the mana maximum", NBuffType::MentalCollapse, 10.0f, 0.0f, false, 0,
         0, 10},
    };
    int id = 0;
    for (const Case& c : cases) {
        Kind(++id, c.kind, c.persent).m_BuffMaxValue = c.max;
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* caster = Dot(NTeamFlag::Enemy, 1000, c.casterAd, 0, c.casterHit);
        auto* carrier = Dot(NTeamFlag::User, 1000);
        auto buff = Cast(carrier, ++id, c.active, caster);
        ASSERT_TRUE(buff);
        Step(buff, 0.0f);
        EXPECT_EQ(1000 - Hp(carrier), c.taken) << "on the first update";
        Run(buff, 0.75f);
        EXPECT_EQ(1000 - Hp(carrier), c.taken) << "and not again within the second";
        Run(buff, 0.25f);
        EXPECT_EQ(1000 - Hp(carrier), 2 * c.taken) << "and again a second later";
    }
}

// Between ticks, and while its gate is shut, a kind's step rests without being called; what it waits for
// wakes it: a form change for a shut gate, and the tick timer's reading however it got there.
TEST_F(PeriodicDamageUpdateTest, ARestingTickWakesForTheFormAndForTheTimer) {
    Kind(1, NBuffType::GraceOfIce, 0.0f);
    Kind(2, NBuffType::IgnitionAD, 10.0f);
    Commit();
    auto* caster = Dot(NTeamFlag::Enemy, 1000, 200, 0, 9);
    auto* carrier = Dot(NTeamFlag::User, 1000);

    auto holder = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(holder);
    Run(holder, 2.0f);
    EXPECT_EQ(Hp(carrier), 1000) << "the holder's gate is shut";
    holder->SetBuffActivate(true);
    Step(holder, 0.0f);
    EXPECT_EQ(Hp(carrier), 991) << "the active form ticks at once: its timer ran on while the gate was shut";

    auto burn = Cast(carrier, 2, false, caster);
    ASSERT_TRUE(burn);
    Step(burn, 0.0f);
    const std::int64_t afterFirst = Hp(carrier);
    EXPECT_EQ(afterFirst, 971) << "the first tick, then a rest until the timer reads a second";
    Run(burn, 0.5f);
    EXPECT_EQ(Hp(carrier), afterFirst);
    burn->SetProcTimeSec(1.0f);
    Step(burn, 0.0f);
    EXPECT_EQ(Hp(carrier), afterFirst - 20) << "a timer set forward ticks on the next frame";
}

TEST_F(PeriodicDamageUpdateTest, DarkHealNeverTakesTheLastHitPoint) {
    Kind(1, NBuffType::DarkHeal, 0.0f, 50.0f);
    Commit();
    struct Case {
        std::int64_t hp;
        std::int64_t after;
    };
    for (const Case c : {Case{50, 50}, Case{51, 1}, Case{200, 150}}) {
        auto* carrier = Dot(NTeamFlag::User, 1000);
        Stats(carrier).SetHp(c.hp);
        auto buff = Cast(carrier, 1, true, carrier);
        ASSERT_TRUE(buff);
        Step(buff, 0.0f);
        EXPECT_EQ(Hp(carrier), c.after) << "from " << c.hp;
    }
}

TEST_F(PeriodicDamageUpdateTest, BloodCocoonHandsTheShareItTakesToTheCaster) {
    Kind(1, NBuffType::BloodCocoon, 10.0f);
    Commit();
    auto* caster = Dot(NTeamFlag::Enemy, 1000);
    Stats(caster).SetHp(500);
    auto* carrier = Dot(NTeamFlag::User, 1000);
    auto buff = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(buff);
    Step(buff, 0.0f);
    EXPECT_EQ(Hp(carrier), 900);
    EXPECT_EQ(Hp(caster), 600);
}

// The pile holds its victim; leaving its radius costs the pile's share of the caster's skill once.
TEST_F(PeriodicDamageUpdateTest, SteelPileHitsOnceWhenItsVictimLeavesThePile) {
    Kind(1, NBuffType::SteelPile, 50.0f, 2.0f);
    Commit();
    auto* caster = Dot(NTeamFlag::Enemy, 1000, 0, 0, 40);
    auto* carrier = Dot(NTeamFlag::User, 1000);
    auto pile = Cast(caster, 1, false, caster);
    ASSERT_TRUE(pile);
    pile->m_InitExplosion = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Pile"));
    pile->m_InitExplosion->SetPosition({0.0f, 0.0f, 0.0f});
    carrier->Owner().SetPosition({1.5f, 0.0f, 0.0f});
    auto buff = Cast(carrier, 1, true, caster);
    ASSERT_TRUE(buff);
    EXPECT_TRUE(Step(buff, 0.1f)) << "inside the pile the buff stays";
    EXPECT_EQ(Hp(carrier), 1000);
    carrier->Owner().SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Step(buff, 0.1f)) << "outside it ends";
    EXPECT_EQ(Hp(carrier), 980) << "half the caster's hit of 40";
    Run(buff, 1.0f);
    EXPECT_EQ(Hp(carrier), 980) << "once";
}

TEST_F(PeriodicDamageUpdateTest, SteelPileWithoutItsHolderEnds) {
    Kind(1, NBuffType::SteelPile, 50.0f, 2.0f);
    Commit();
    auto* caster = Dot(NTeamFlag::Enemy, 1000, 0, 0, 40);
    auto* carrier = Dot(NTeamFlag::User, 1000);
    auto buff = Cast(carrier, 1, true, caster);
    ASSERT_TRUE(buff);
    EXPECT_FALSE(Step(buff, 0.1f));
    EXPECT_EQ(Hp(carrier), 1000);
}

// Each second a share of the carrier's HP (held to the cap) flies to the caster, the carrier paying it.
TEST_F(PeriodicDamageUpdateTest, LifeExtractionSendsAShareOfTheCarriersLifeToTheCasterEachSecond) {
    Kind(1, NBuffType::LifeExtraction, 10.0f).m_BuffMaxValue = 60.0f;
    Commit();
    auto* caster = Dot(NTeamFlag::Enemy, 1000);
    auto* carrier = Dot(NTeamFlag::User, 1000);
    auto buff = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(buff);
    Step(buff, 0.0f);
    ASSERT_EQ(Shots().size(), 1u) << "one projectile on the first update";
    EXPECT_FLOAT_EQ(Shots().front()->m_BuffParam, 60.0f) << "10 % of 1000, held to 60";
    EXPECT_EQ(Shots().front()->m_OwnerPlayer.Get(), caster);
    EXPECT_EQ(Hp(carrier), 940);
    Run(buff, 0.75f);
    EXPECT_EQ(Shots().size(), 1u);
    Run(buff, 0.25f);
    EXPECT_EQ(Shots().size(), 2u) << "and one a second later";
}

}  // namespace
