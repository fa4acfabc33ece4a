// The kinds that hurt their carrier by a share of a stat every second, release a stored amount, drain mana
// or execute a carrier whose mana ran low.
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "tests/client/battle/bufftypes/HealDrainFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

using buffs::BuffRow;

// The battle's ability with the attack totals a test sets as well.
class PercentAbility : public bufftypes::DrainAbility {
    ENG_CLASS(PercentAbility, bufftypes::DrainAbility)
public:
    int GetTotalAdMax(const BuffList* /*except*/) const override { return m_Ad; }
    int GetTotalApMax(const BuffList* /*except*/) const override { return m_Ap; }
    int m_Ad = 0;
    int m_Ap = 0;
};
ENG_OPERATIONS(PercentAbility)

class PercentDamageManaDrainTest : public bufftypes::HealDrainTest {
protected:
    // A unit whose skill hits for `hit` AD, with set life and attack totals.
    bufftypes::DrainHitter* Striker(NTeamFlag team, std::int64_t life, int hit = 0, int ad = 0, int ap = 0) {
        auto* unit = FighterOf<bufftypes::DrainHitter, PercentAbility>(team);
        auto& ability = static_cast<PercentAbility&>(*unit->m_Ability);
        unit->m_Hit = hit;
        ability.m_LifeTotal = life;
        ability.m_Ad = ad;
        ability.m_Ap = ap;
        ability.SetHp(life);
        ability.SetMana(ability.m_ManaTotal);
        return unit;
    }
    // Updates of the buff over that many seconds in quarter-second frames (one empty frame for 0).
    static void Step(const std::shared_ptr<NBuffInstance>& buff, float seconds) {
        do {
            const float frame = std::min(seconds, 0.25f);
            Frame(frame);
            buff->UpdateBuff();
            seconds -= frame;
        } while (seconds > 0.0f);
    }
    static std::int64_t Hp(NPlayer* unit) { return unit->m_Ability->Hp(); }

    // Rows 1, 2, ... of the cases' kinds at 50 %, in the tables.
    template <class Case, std::size_t N>
    void Rows(const Case (&cases)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            Kind(static_cast<int>(i) + 1, cases[i].kind, 50.0f);
        }
        Commit();
    }
    // The row put on a fresh carrier by a fresh enemy whose skill hits for 40, with those attack totals.
    struct Burning {
        bufftypes::DrainHitter* caster = nullptr;
        bufftypes::DrainHitter* carrier = nullptr;
        std::shared_ptr<NBuffInstance> buff;
        std::int64_t before = 0;
    };
    Burning Burn(int row, int ad, int ap) {
        Burning burning;
        burning.caster = Striker(NTeamFlag::Enemy, 1000, 40, ad, ap);
        burning.carrier = Striker(NTeamFlag::User, 1000);
        burning.buff = Cast(burning.carrier, row, false, burning.caster);
        burning.before = Hp(burning.carrier);
        return burning;
    }
};

TEST_F(PercentDamageManaDrainTest, BurnsForceTheirShareOfTheCastersStatIntoTheSkillsHit) {
    struct Case {
        NBuffType kind;
        int expectedForced;
    };
    // Caster AD 300, AP 1000, 50 %: the burns take AP alone, CursedFlame AD and AP.
    const Case cases[] = {
        {NBuffType::Ignition, 500},   {NBuffType::Poison, 500},      {NBuffType::PollutionArea, 500},
        {NBuffType::IceJail, 500},    {NBuffType::KissOfSnake, 500}, {NBuffType::InfiIgnition, 500},
        {NBuffType::DarkEnergy, 500}, {NBuffType::CursedFlame, 650},
    };
    Rows(cases);
    int id = 0;
    for (const Case& c : cases) {
        const Burning b = Burn(++id, 300, 1000);
        ASSERT_TRUE(b.buff) << eng::EnumName(c.kind);
        Step(b.buff, 0.0f);
        EXPECT_EQ(b.caster->m_Forced, c.expectedForced) << eng::EnumName(c.kind);
        EXPECT_EQ(Hp(b.carrier), b.before - 40)
            << eng::EnumName(c.kind) << " deals the skill's hit on its first update";
        Step(b.buff, 0.5f);
        EXPECT_EQ(Hp(b.carrier), b.before - 40) << eng::EnumName(c.kind) << " waits for the next second";
    }
}

TEST_F(PercentDamageManaDrainTest, WithoutAShareOfTheCastersStatOnlyCursedFlameStillHits) {
    struct Case {
        NBuffType kind;
        std::int64_t dealt;
    };
    // A caster with 0 AD and AP: a forced damage of 0 asks Poison for no skill damage, while CursedFlame
    // hits with the skill's own damage.
    const Case cases[] = {{NBuffType::Poison, 0}, {NBuffType::CursedFlame, 40}};
    Rows(cases);
    int id = 0;
    for (const Case& c : cases) {
        const Burning b = Burn(++id, 0, 0);
        ASSERT_TRUE(b.buff);
        Step(b.buff, 0.0f);
        EXPECT_EQ(b.before - Hp(b.carrier), c.dealt) << eng::EnumName(c.kind);
    }
}

TEST_F(PercentDamageManaDrainTest, NeurotoxinTakesItsShareOfLifeUpToItsCap) {
    Kind(1, NBuffType::Neurotoxin, 3.0f).m_BuffMaxValue = 2000.0f;
    Commit();
    auto* caster = Striker(NTeamFlag::Enemy, 1000);
    auto* carrier = Striker(NTeamFlag::User, 100000);
    const auto buff = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(buff);
    const std::int64_t before = Hp(carrier);
    Step(buff, 0.0f);
    EXPECT_EQ(Hp(carrier), before - 2000) << "3 % of 100,000 is 3,000, held at the cap";
    Step(buff, 1.0f);
    EXPECT_EQ(Hp(carrier), before - 4000);
}

TEST_F(PercentDamageManaDrainTest, DelayDeathReleasesItsStoreAPartEachSecondUntilLessThanOneIsLeft) {
    Kind(1, NBuffType::IW_DelayDeath);
    Commit();
    auto* caster = Striker(NTeamFlag::Enemy, 1000);
    auto* carrier = Striker(NTeamFlag::User, 1000);
    const auto buff = Cast(carrier, 1, true, caster);
    ASSERT_TRUE(buff);
    buff->m_BuffValue = 10.0f;
    buff->m_BuffValue1 = 4.0f;
    std::vector<std::int64_t> released;
    for (int second = 0; second < 4; ++second) {
        const std::int64_t before = Hp(carrier);
        Step(buff, second == 0 ? 0.0f : 1.0f);
        released.push_back(before - Hp(carrier));
    }
    EXPECT_EQ(released, (std::vector<std::int64_t>{4, 4, 2, 0}));
    EXPECT_FLOAT_EQ(buff->m_BuffValue, 0.0f);
}

TEST_F(PercentDamageManaDrainTest, ManaExecutionTakesEveryHitPointAtOnceAndEnds) {
    Kind(1, NBuffType::CollabHeroDUltimate, 20.0f);
    Commit();
    auto* caster = Striker(NTeamFlag::Enemy, 1000);
    auto* carrier = Striker(NTeamFlag::User, 1000);
    carrier->m_Ability->SetMana(21);
    const auto buff = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(buff);
    Step(buff, 0.0f);
    EXPECT_EQ(Hp(carrier), 1000) << "21 mana of 100 is above the 20 %";
    carrier->m_Ability->SetMana(20);
    Step(buff, 1.0f / 60.0f);
    EXPECT_LE(Hp(carrier), 0) << "20 <= 20: the carrier's full life, on a frame without a tick";
    EXPECT_TRUE(buff->ForceDelete());
}

TEST_F(PercentDamageManaDrainTest, ManaExecutionOfMoreLifeThanAnIntHoldsStillHurts) {
    Kind(1, NBuffType::CollabHeroDUltimate, 20.0f);
    Commit();
    auto* caster = Striker(NTeamFlag::Enemy, 1000);
    constexpr std::int64_t kLife = 3'000'000'000;
    auto* carrier = Striker(NTeamFlag::User, kLife);
    carrier->m_Ability->SetMana(0);
    const auto buff = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(buff);
    Step(buff, 0.0f);
    EXPECT_EQ(Hp(carrier), kLife - std::numeric_limits<int>::max())
        << "the 64-bit life is held at the int's end, never wrapped into a heal";
}

TEST_F(PercentDamageManaDrainTest, GuestDrainTakesAShareOfTheMaximumManaEachSecond) {
    Kind(1, NBuffType::CollabHeroBUltimate, 10.0f);
    Commit();
    auto* caster = Striker(NTeamFlag::Enemy, 1000);
    auto* carrier = Striker(NTeamFlag::User, 1000);
    const auto buff = Cast(carrier, 1, false, caster);
    ASSERT_TRUE(buff);
    Step(buff, 0.0f);
    EXPECT_EQ(carrier->m_Ability->Mana(), 90);
    Step(buff, 1.0f);
    EXPECT_EQ(carrier->m_Ability->Mana(), 80);
}

}  // namespace
