// The heal and mana kinds on their frames: the delayed life-share heals, the heal rows (gate, amount, check
// and what follows), the triggered heal's activated copy, the mana drains and the AP cache.
#include "tests/client/battle/bufftypes/UpdateFamilyFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Pair = std::pair<std::string, int>;

// Lets time pass over heal and mana buffs and checks the life, mana, banners and shown numbers
// their ticks leave behind. A test casts a row, sets the state it wants to measure, clears the
// banners where they matter and then calls Seconds. The loops over cases commit a new row or build
// new units on every pass, so one case does not start from the life of another. Carriers often
// have 999 life, so that a 10 % share is not a whole number and the rounding shows.
class HealManaUpdateTest : public bufftypes::UpdateFamilyTest {};

TEST_F(HealManaUpdateTest, HealingPowerWaitsItsDelayThenHealsAShareOfLifeBelowFullHealth) {
    // The percent is the share of life and the value of 3 is the delay counted in ticks of one
    // second: ticks one and two leave 500, the third is the first to heal.
    Kind(1, NBuffType::HealingPower, 10.0f, 3.0f);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User, 999);
    Life(carrier).SetHp(500);
    ASSERT_TRUE(Cast(carrier, 1, false, carrier));
    Seconds(1.0f);
    Seconds(1.0f);
    EXPECT_EQ(Life(carrier).Hp(), 500) << "the first two ticks only count";
    Seconds(1.0f);
    EXPECT_EQ(Life(carrier).Hp(), 599) << "10 % of 999 in double precision, truncated: 99";
    Seconds(0.5f);
    EXPECT_EQ(Life(carrier).Hp(), 599) << "one tick a second";
    Life(carrier).SetHp(999);
    Seconds(1.0f);
    EXPECT_EQ(Life(carrier).Hp(), 999) << "nothing at full health";
}

TEST_F(HealManaUpdateTest, OnlyBandageHealsPastAHealBlock) {
    struct Case {
        NBuffType kind;
        std::int64_t expected;
    };
    int id = 100;
    // A delay of 1 lets the very first tick heal, so one second is enough to tell a refused heal,
    // 500, from one that went through, 599.
    for (const Case c : {Case{NBuffType::HealingPower, 500}, Case{NBuffType::Bandage, 599}}) {
        Kind(++id, c.kind, 10.0f, 1.0f);
        Commit();
        NPlayer* carrier = Unit(NTeamFlag::User, 999);
        Life(carrier).SetHp(500);
        BlockHeals(carrier);
        ASSERT_TRUE(Cast(carrier, id, false, carrier));
        Seconds(1.0f);
        EXPECT_EQ(Life(carrier).Hp(), c.expected) << eng::EnumName(c.kind);
    }
}

TEST_F(HealManaUpdateTest, EachHealRowHealsByItsGateAmountAndCheck) {
    struct Case {
        const char* what;
        NBuffType kind;
        bool active;
        float value;
        float persent;
        bool enemyCaster;
        bool blocked;
        std::int64_t healed;
        const char* banner;
    };
    // The caster's skill hits for 40; the carrier has 999 life at most and 500 now.
    const Case cases[] = {
        {"WellofLife active", NBuffType::WellofLife, true, 7.9f, 0.0f, false, true, 7, nullptr},
        {"DragonHealth", NBuffType::DragonHealth, false, 12.5f, 0.0f, false, false, 12, nullptr},
        {"DragonHealth blocked", NBuffType::DragonHealth, false, 12.5f, 0.0f, false, true, 0, "No healing"},
        {"Meditation in float", NBuffType::Meditation, false, 0.0f, 10.0f, false, false, 99, nullptr},
        {"Heal from the skill", NBuffType::Heal, false, 0.0f, 0.0f, false, false, 40, nullptr},
        {"GofOfSavior plain", NBuffType::GofOfSavior, false, 0.0f, 0.0f, false, false, 0, nullptr},
        {"GofOfSavior active", NBuffType::GofOfSavior, true, 0.0f, 0.0f, false, false, 40, nullptr},
        {"HowToUseTeam", NBuffType::HowToUseTeam, false, 0.0f, 0.0f, false, false, 40, "Buff_HowToUseTeam"},
        {"HowToUseTeam blocked", NBuffType::HowToUseTeam, false, 0.0f, 0.0f, false, true, 0, "No healing"},
        {"BattleManual past a block", NBuffType::BattleManual, false, 0.0f, 0.0f, false, true, 40,
         "Buff_BattleManual"},
        {"BattleManual from an enemy", NBuffType::BattleManual, false, 0.0f, 0.0f, true, false, 0, nullptr},
    };
    int id = 100;
    for (const Case& c : cases) {
        // Kind takes the percent before the value, while the cases list the value first, so the
        // two are swapped here on purpose.
        Kind(++id, c.kind, c.persent, c.value);
        Commit();
        // Rows with neither value nor percent heal by the caster's hit of 40. An enemy caster has
        // the same hit, so a BattleManual heal of 0 comes from the side and not from the amount.
        NPlayer* caster = Unit(c.enemyCaster ? NTeamFlag::Enemy : NTeamFlag::User, 1000, 40);
        NPlayer* carrier = Unit(NTeamFlag::User, 999);
        Life(carrier).SetHp(500);
        if (c.blocked) {
            BlockHeals(carrier);
        }
        ASSERT_TRUE(Cast(carrier, id, c.active, caster)) << c.what;
        // Banners from the cast are dropped, so those found below come from the tick, including
        // the "No healing" of a refused heal.
        ClearBanners();
        Seconds(1.0f);
        EXPECT_EQ(Life(carrier).Hp() - 500, c.healed) << c.what;
        const std::vector<std::string> banners = Banners();
        // A null banner means that the banners are not checked for this case, not that none may
        // appear.
        if (c.banner) {
            EXPECT_NE(std::find(banners.begin(), banners.end(), c.banner), banners.end()) << c.what;
        }
    }
}

TEST_F(HealManaUpdateTest, CheerupNeedsItsCasterAndAddsAShareOfTheCastersAp) {
    // The value of 10 is the flat part and the condition of 50 the percent of AP. For a caster
    // with an AP of 25 the heal would be floor(10 + 12.5), which is 22.
    Kind(1, NBuffType::Cheerup, 0.0f, 10.0f, 50.0f);
    Commit();
    NPlayer* caster = Unit(NTeamFlag::User);
    NPlayer* carrier = Unit(NTeamFlag::User, 999);
    Life(carrier).SetHp(500);
    ASSERT_TRUE(Cast(carrier, 1, false, caster));
    Seconds(1.0f);
    const int ap = Life(caster).GetTotalApMax();
    EXPECT_EQ(Life(carrier).Hp(), 500 + static_cast<std::int64_t>(std::floor(10.0f + ap * 0.5f)));

    NPlayer* alone = Unit(NTeamFlag::User, 999);
    Life(alone).SetHp(500);
    // The cast succeeds without a caster, but then even the flat 10 is withheld.
    ASSERT_TRUE(Cast(alone, 1, false, nullptr));
    Seconds(1.0f);
    EXPECT_EQ(Life(alone).Hp(), 500) << "nothing without a caster";
}

TEST_F(HealManaUpdateTest, TransmigrationsActivatedCopyHealsItsStoredShareEachSecond) {
    Kind(1, NBuffType::TransmigrationOfSouls);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User, 999);
    Life(carrier).SetHp(500);
    const std::shared_ptr<NBuffInstance> active = Cast(carrier, 1, true, carrier);
    ASSERT_TRUE(active);
    // The amount per tick is read from the instance, so it is set after the cast. 25.9 is cut to
    // 25.
    active->m_BuffValue1 = 25.9f;
    Seconds(1.0f);
    EXPECT_EQ(Life(carrier).Hp(), 525);
    // The block arrives while the copy is already running, so the unchanged life shows that it is
    // asked on the tick and not just at the cast.
    BlockHeals(carrier);
    Seconds(1.0f);
    EXPECT_EQ(Life(carrier).Hp(), 525) << "a heal block refuses it";
}

TEST_F(HealManaUpdateTest, LowTemperatureTakesAShareOfTheManaMaximumButNeverMoreThanThereIs) {
    struct Case {
        int mana;
        int expectedMana;
        int shown;
    };
    // 8 % of a maximum of 100.
    Kind(1, NBuffType::LowTemperature, 0.0f, 0.0f, 8.0f);
    Commit();
    // The 8 % is of the maximum, so 50 loses 8 and not 4. With 5 left, the loss and the number
    // shown are both 5. A shown value of -1 marks the case where no number is expected.
    for (const Case c : {Case{50, 42, 8}, Case{5, 0, 5}, Case{0, 0, -1}}) {
        NPlayer* carrier = Unit(NTeamFlag::User);
        ASSERT_TRUE(Cast(carrier, 1, true, carrier));
        // Mana is set and the banners are cleared after the cast, so only the tick that follows is
        // measured.
        Life(carrier).SetMana(c.mana);
        ClearBanners();
        Seconds(1.0f);
        EXPECT_EQ(Life(carrier).Mana(), c.expectedMana) << c.mana;
        if (c.shown >= 0) {
            EXPECT_EQ(Numbers(), (std::vector<Pair>{{"DeBuff_LowTemperature", c.shown}})) << c.mana;
        } else {
            EXPECT_TRUE(Numbers().empty()) << "nothing to take, nothing shown";
        }
        // The carrier's buff would otherwise keep ticking in the next case: the first unit, left
        // at 42, could lose another 8 and add its number to the list.
        eng::World::DestroyImmediate(&carrier->Owner());
    }
}

TEST_F(HealManaUpdateTest, NebraSkyMoonTakesItsStoredAmountRoundedHalfToEven) {
    Kind(1, NBuffType::NebraSkyMoon);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> moon = Cast(carrier, 1, true, carrier);
    ASSERT_TRUE(moon);
    Life(carrier).SetMana(50);
    // 2.5 lies exactly between two whole numbers and goes to the even one, 2, so 50 becomes 48.
    // Plain rounding up at the half would take 3.
    moon->m_BuffValue = 2.5f;
    ClearBanners();
    Seconds(1.0f);
    EXPECT_EQ(Life(carrier).Mana(), 48);
    EXPECT_EQ(Numbers(), (std::vector<Pair>{{"DeBuff_NebraSkyMoon", 2}}));
}

TEST_F(HealManaUpdateTest, BloodContractCachesTheCarriersApTwiceASecond) {
    Kind(1, NBuffType::BloodContract);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> contract = Cast(carrier, 1, false, carrier);
    ASSERT_TRUE(contract);
    // A marker the test can recognise: as long as it still reads -1, the AP has not been cached
    // since.
    contract->m_BuffValue = -1.0f;
    // Starting the timer from zero places the next write half a second from here: the first
    // quarter second leaves the marker, the second one replaces it.
    contract->SetProcTimeSec(0.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(contract->m_BuffValue, -1.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(contract->m_BuffValue, static_cast<float>(Life(carrier).GetTotalApMax()));
}

}  // namespace
