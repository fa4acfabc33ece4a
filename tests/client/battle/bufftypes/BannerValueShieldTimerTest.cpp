// The kinds whose begin only prepares what their update and hooks use: a shield's store, a timer, a spot, a
// hidden icon, a banner of a given deal type, or the form the caster's side decides.
#include "tests/client/battle/bufftypes/BuffFamilyFixture.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/data/NDamageType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using buffs::BuffRow;

// Begins buffs on one carrier and checks the state the begin leaves on the returned instance:
// stored values, timer, phase, icon, spot and form, plus the banners shown. A ShieldSide chooses
// which of the three fixture units casts, and Begin clears the recorded banners before it adds the
// row, so that they can be compared exactly. Rows have to be registered and committed before a
// Begin looks them up by id. The tests that begin the same row repeatedly take each buff off the
// carrier again before the next case.
enum class ShieldSide { Nobody, Ally, Enemy };

class BannerValueShieldTimerTest : public bufftypes::BuffFamilyTest {
protected:
    void SetUp() override {
        BuffFamilyTest::SetUp();
        m_Carrier = Fighter(NTeamFlag::User);
        m_Ally = Fighter(NTeamFlag::User);
        m_Enemy = Fighter(NTeamFlag::Enemy);
        // The three units stand apart so that a recorded spot tells whose it is: x is 3 for the
        // carrier, 1 for the ally and 7 for the enemy. The ally and the enemy share z = 1, so z
        // alone would not tell them apart.
        m_Carrier->Owner().SetPosition({3.0f, 0.0f, 4.0f});
        m_Ally->Owner().SetPosition({1.0f, 0.0f, 1.0f});
        m_Enemy->Owner().SetPosition({7.0f, 0.0f, 1.0f});
    }

    // Nobody leaves the switch and reaches the null return, so the buff is added with no caster at
    // all rather than with a neutral one.
    NPlayer* CasterOf(ShieldSide who) const {
        switch (who) {
            case ShieldSide::Ally:
                return m_Ally;
            case ShieldSide::Enemy:
                return m_Enemy;
            case ShieldSide::Nobody:
                break;
        }
        return nullptr;
    }

    // The buff added with the carrier named as target, so that the generic banner follows the caster's side.
    std::shared_ptr<NBuffInstance> Begin(int row, bool active, ShieldSide caster) {
        ClearBanners();
        return Add(m_Carrier, row, active, CasterOf(caster), m_Carrier);
    }

    NPlayer* m_Carrier = nullptr;
    NPlayer* m_Ally = nullptr;
    NPlayer* m_Enemy = nullptr;
};

TEST_F(BannerValueShieldTimerTest, EachKindPreparesItsValuesAndShowsItsBanner) {
    // The defaults are what a kind that prepares nothing has to show, with timer and phase at 1
    // rather than 0. A case names just the fields that differ: Nightmare gives .timer = 5 and is
    // still held to value 0, phase 1 and a visible icon.
    struct Prepared {
        float value = 0.0f;
        float value1 = 0.0f;
        float timer = 1.0f;
        bool hidden = false;
        int phase = 1;
    };
    struct Case {
        NBuffType kind;
        bool active;
        ShieldSide caster;
        std::vector<std::string> banners;
        Prepared prepared{};
    };
    // An enemy caster makes the generic banner the debuff text, so that it is told from a fixed Buff.
    const Case cases[] = {
        {NBuffType::LightSword, false, ShieldSide::Enemy, {}, {.hidden = true}},
        {NBuffType::SwordEnergyRelease, true, ShieldSide::Enemy, {}, {.hidden = true}},
        {NBuffType::SpaceBlade, false, ShieldSide::Enemy, {}},
        {NBuffType::WestWind, false, ShieldSide::Enemy, {"Buff"}},
        {NBuffType::AdApSuckingTime, true, ShieldSide::Enemy, {"Buff"}},
        {NBuffType::Assassination, false, ShieldSide::Enemy, {"DeBuff"}, {.phase = 2}},
        {NBuffType::BloodLineSuck, true, ShieldSide::Ally, {"Buff"}, {.phase = 2}},
        {NBuffType::BloodSuckShield, false, ShieldSide::Enemy, {}, {.value = 500.0f, .value1 = 500.0f}},
        {NBuffType::AbsorptionExp, true, ShieldSide::Ally, {}, {.value = 500.0f, .value1 = 500.0f}},
        {NBuffType::ShieldOfKing, false, ShieldSide::Enemy, {"DeBuff"}, {.value = 500.0f}},
        {NBuffType::ShieldOfKing, false, ShieldSide::Ally, {"Buff"}, {.value = 500.0f}},
        {NBuffType::ShieldOfKing, true, ShieldSide::Ally, {}},
        {NBuffType::Phaistos, true, ShieldSide::Enemy, {}},
        {NBuffType::BlackShield, false, ShieldSide::Ally, {"Buff"}, {.value = 500.0f}},
        {NBuffType::Transfusion, true, ShieldSide::Ally, {"Buff"}, {.value = 500.0f}},
        {NBuffType::SunnyDay, false, ShieldSide::Enemy, {}},
        {NBuffType::HowToUseTeam, true, ShieldSide::Enemy, {}},
        {NBuffType::Nightmare, false, ShieldSide::Ally, {"DeBuff"}, {.timer = 5.0f}},
        {NBuffType::MoonSkyDance, false, ShieldSide::Enemy, {"Buff"}},
        {NBuffType::Purification, false, ShieldSide::Enemy, {"Buff"}},
        {NBuffType::Bleed, true, ShieldSide::Ally, {"DeBuff"}},
        {NBuffType::SoulCrying, false, ShieldSide::Ally, {"DeBuff"}},
        {NBuffType::Injury, false, ShieldSide::Enemy, {}},
        {NBuffType::Injury, false, ShieldSide::Nobody, {}},
    };
    // Both loops count id up from 0 in the order of the cases, so case n finds row n. A row per
    // case, not per kind, is needed because ShieldOfKing and Injury appear more than once.
    int id = 0;
    for (const Case& c : cases) {
        // The maximum of 500 is what the shield kinds are expected to take over as their store,
        // and the 5 seconds are what Nightmare's timer is expected to show. The other kinds get
        // the same numbers and must leave their values at the defaults.
        KindRow({.id = ++id, .type = c.kind, .time = 5.0f, .actTime = 5.0f}).m_BuffMaxValue = 500.0f;
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.active ? " active" : " plain"));
        const std::shared_ptr<NBuffInstance> buff = Begin(++id, c.active, c.caster);
        ASSERT_TRUE(buff);
        EXPECT_EQ(Banners(), c.banners);
        EXPECT_FLOAT_EQ(buff->m_BuffValue, c.prepared.value);
        EXPECT_FLOAT_EQ(buff->m_BuffValue1, c.prepared.value1);
        EXPECT_FLOAT_EQ(buff->ProcTimeSec(), c.prepared.timer);
        EXPECT_EQ(buff->m_HideBuffIcon, c.prepared.hidden);
        EXPECT_EQ(buff->BuffPhase(), c.prepared.phase);
        EXPECT_EQ(buff->BuffActivate(), c.active) << "only TimeControl changes its form";
    }
}

TEST_F(BannerValueShieldTimerTest, TimeControlTakesTheFormItsCastersSideGives) {
    KindRow({.id = 1, .type = NBuffType::TimeControl, .time = 5.0f, .actTime = 5.0f});
    Commit();
    struct Case {
        const char* what;
        ShieldSide caster;
        bool addedActive;
        bool active;
        std::vector<std::string> banners;
    };
    // The ally and enemy cases are added in the form opposite to the expected one, so a begin that
    // left the form alone would fail both. Without a caster the form stays as it was given and no
    // banner appears.
    const Case cases[] = {
        {"from an ally, added plain", ShieldSide::Ally, false, true, {"Buff"}},
        {"from an enemy, added activated", ShieldSide::Enemy, true, false, {"DeBuff"}},
        {"without a caster", ShieldSide::Nobody, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<NBuffInstance> buff = Begin(1, c.addedActive, c.caster);
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->BuffActivate(), c.active);
        EXPECT_EQ(Banners(), c.banners);
        // The cases share one row and one carrier, so each buff is taken off the list and ended
        // before the next begins. Otherwise the next Begin would meet the previous buff of the
        // same row still on the carrier.
        m_Carrier->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{buff});
        buff->EndBuff();
    }
}

// Injury takes its spot from its caster; added without one it keeps the spot it was given.
TEST_F(BannerValueShieldTimerTest, SpotKindsRecordWhereTheirUnitStands) {
    KindRow({.id = 1, .type = NBuffType::Injury, .time = 5.0f});
    KindRow({.id = 2, .type = NBuffType::Bleed, .time = 5.0f});
    Commit();
    struct Case {
        int row;
        ShieldSide caster;
        eng::Vector3 spot;
    };
    // The enemy stands at (7, 1) and the carrier at (3, 4) in x and z. Injury follows the caster,
    // while Bleed expects the carrier's spot with or without one.
    const Case cases[] = {
        {1, ShieldSide::Enemy, {7.0f, 0.0f, 1.0f}},
        {1, ShieldSide::Nobody, {0.0f, 0.0f, 0.0f}},
        {2, ShieldSide::Enemy, {3.0f, 0.0f, 4.0f}},
        {2, ShieldSide::Nobody, {3.0f, 0.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::shared_ptr<NBuffInstance> buff = Begin(c.row, false, c.caster);
        ASSERT_TRUE(buff);
        EXPECT_FLOAT_EQ(buff->BuffPos().x, c.spot.x);
        EXPECT_FLOAT_EQ(buff->BuffPos().z, c.spot.z);
        m_Carrier->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{buff});
        buff->EndBuff();
    }
}

// The fire skill decides the deal type, yet the banner must still read Buff. The caster is an
// enemy, for whom the generic banner would be the debuff text, so the result cannot come from the
// generic path.
TEST_F(BannerValueShieldTimerTest, MoonSkyDanceShowsTheBuffTextForAFireSkill) {
    KindRow({.id = 1, .type = NBuffType::MoonSkyDance, .time = 5.0f});
    Commit();
    NSkillData fire;
    fire.m_DamageType = NDamageType::Fire;
    auto skill = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>(fire));
    // The buff is added directly because Begin has no parameter for a skill. No ClearBanners comes
    // first, so the single expected banner also means that nothing was shown earlier in the test.
    const std::shared_ptr<NBuffInstance> buff = m_Carrier->m_Ability->AddBuffInstance(
        m_Enemy, m_Carrier, m_Data->FindBuffData(1), skill, nullptr, eng::Vector3{0.0f}, false, false);
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->GetDealType(), NVitalDealType::FireDamage);
    EXPECT_EQ(Banners(), std::vector<std::string>{"Buff"});
}

TEST_F(BannerValueShieldTimerTest, PurificationKeepsItsActEffectAndTheBaseAddsNoOther) {
    KindRow({.id = 1, .type = NBuffType::Purification, .time = 5.0f});
    Commit();
    const std::shared_ptr<NBuffInstance> buff = Begin(1, false, ShieldSide::Ally);
    ASSERT_TRUE(buff);
    // The kind's act effect sits in the start effect's slot. A base begin that spawned its own
    // start effect over it would leave an object there that is not an act effect.
    EXPECT_TRUE(IsActFx(buff->m_InitEffect.Get()));
}

}  // namespace
