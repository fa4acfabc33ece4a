// The further area explosion kinds: each form lays the type row's explosion with its row's owner, spot,
// amount, attachment and keeping, or places its act effect and banner; DarkPlague and DestructionWave store
// what they blast with, DarkHeal hands its caster the activated copy, CallOfIce leaves the phase its update
// reads.
#include "tests/client/battle/bufftypes/ExplosionKindFixture.h"

#include <gtest/gtest.h>

namespace {

using bufftypes::HitUnit;

// Checks the explosions that a buff's begin lays, by adding the buff and looking at what now
// stands on the field. A carrier, an allied caster and a foe stand at different spots, all away
// from the point handed to AddAt, so a blast's position alone tells whose spot was used. Blasts
// lists the explosions standing, and a snapshot taken before the buff is added singles out the new
// ones; Kept gives the one an instance holds on to. The units live through a whole test, so cases
// that could disturb each other clear the carrier's buffs first.
const eng::Vector3 kGiven{5.0f, 0.0f, 7.0f};

// Holds the three units the cases choose from: the buff's carrier, a caster on its side and a foe.
class FurtherExplosionTest : public bufftypes::ExplosionKindTest {
protected:
    void SetUp() override {
        ExplosionKindTest::SetUp();
        // The carrier and the ally are on one side, so an explosion's side cannot tell which of
        // them owns it; the tests compare the owner itself.
        m_Carrier = Unit(NTeamFlag::User, eng::Vector3{1.0f, 0.0f, 2.0f}, 90.0f);
        m_Ally = Unit(NTeamFlag::User, eng::Vector3{-3.0f, 0.0f, 0.0f});
        m_Foe = Unit(NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 9.0f});
        // The caster's hits differ from the carrier's, so the amount tells whose it was.
        m_Ally->m_HitAd = 300;
        // With this part at zero the caster's hit is exactly the 300 the cases expect.
        m_Ally->m_HitAp = 0;
    }

    HitUnit* m_Carrier = nullptr;
    HitUnit* m_Ally = nullptr;
    HitUnit* m_Foe = nullptr;
};

TEST_F(FurtherExplosionTest, EachFormLaysItsAreaAsItsRowSays) {
    enum class Who { Nobody, Carrier, Caster };
    // IfNone lays and stores an explosion only while the instance holds none, Always lays a new
    // one at each begin and stores it over the old, and Not lays one without storing it.
    enum class Keep { IfNone, Always, Not };
    struct Case {
        NBuffType kind;
        bool active;
        int param;  // 120: the carrier's hit; 300: the caster's
        Who owner;
        Who at;  // Nobody: where the buff was given
        NApplyType applyType;
        // Nobody means that following is not checked for that case, not that the explosion is
        // proved to stand loose.
        Who follows;
        Keep keep;
    };
    // The place in this list is the row id: the loop below counts up from 1 in step with it. A
    // case put in the middle needs no other change.
    const Case cases[] = {
        {NBuffType::SpiderWeb, false, 0, Who::Carrier, Who::Carrier, NApplyType::Team, Who::Nobody,
         Keep::Always},
        {NBuffType::CallOfIce, false, 120, Who::Carrier, Who::Carrier, NApplyType::All, Who::Nobody,
         Keep::IfNone},
        {NBuffType::EnergyArrest, false, 120, Who::Carrier, Who::Nobody, NApplyType::Enemy, Who::Nobody,
         Keep::Always},
        {NBuffType::JordanRiver, false, 120, Who::Carrier, Who::Nobody, NApplyType::Enemy, Who::Nobody,
         Keep::Always},
        {NBuffType::MagneticArrest, false, 120, Who::Carrier, Who::Nobody, NApplyType::Enemy, Who::Nobody,
         Keep::Always},
        {NBuffType::Surge, false, 120, Who::Carrier, Who::Nobody, NApplyType::Enemy, Who::Nobody,
         Keep::Always},
        {NBuffType::SoulAura, false, 0, Who::Carrier, Who::Carrier, NApplyType::Team, Who::Carrier,
         Keep::IfNone},
        {NBuffType::Decompose, false, 300, Who::Carrier, Who::Carrier, NApplyType::Enemy, Who::Nobody,
         Keep::IfNone},
        {NBuffType::Decompose, true, 300, Who::Carrier, Who::Carrier, NApplyType::Enemy, Who::Nobody,
         Keep::IfNone},
        {NBuffType::Assault, false, 0, Who::Carrier, Who::Nobody, NApplyType::Team, Who::Nobody,
         Keep::Always},
        {NBuffType::FreeRun, false, 120, Who::Carrier, Who::Carrier, NApplyType::Enemy, Who::Carrier,
         Keep::Always},
        {NBuffType::FreeRun, true, 120, Who::Carrier, Who::Carrier, NApplyType::Enemy, Who::Carrier,
         Keep::Always},
        {NBuffType::SummonChickin, false, 120, Who::Carrier, Who::Nobody, NApplyType::All, Who::Nobody,
         Keep::IfNone},
        {NBuffType::LanternFirebird, false, 120, Who::Carrier, Who::Nobody, NApplyType::Enemy, Who::Nobody,
         Keep::IfNone},
        {NBuffType::LanternDistortion, false, 120, Who::Carrier, Who::Nobody, NApplyType::Enemy, Who::Nobody,
         Keep::IfNone},
        {NBuffType::DontBully, false, 300, Who::Caster, Who::Nobody, NApplyType::Team, Who::Nobody,
         Keep::IfNone},
        {NBuffType::NebraSkySun, false, 300, Who::Caster, Who::Nobody, NApplyType::Team, Who::Carrier,
         Keep::IfNone},
        {NBuffType::NebraSkySun, true, 300, Who::Caster, Who::Nobody, NApplyType::Team, Who::Carrier,
         Keep::IfNone},
        // The value 7.5, rounded down.
        {NBuffType::NebraSkyMoon, false, 7, Who::Caster, Who::Nobody, NApplyType::Enemy, Who::Carrier,
         Keep::IfNone},
        {NBuffType::Dragonflame, false, 300, Who::Caster, Who::Caster, NApplyType::Enemy, Who::Caster,
         Keep::Not},
        {NBuffType::ShockTekken, true, 300, Who::Caster, Who::Nobody, NApplyType::Enemy, Who::Carrier,
         Keep::Always},
    };
    // All rows get the value 7.5, but of these kinds only NebraSkyMoon passes it on, as 7. The
    // others are expected to show 0 or a unit's hit, so an amount taken from the value by mistake
    // would be noticed.
    KindRows(cases, 7.5f);
    auto unit = [&](Who who) -> NPlayer* {
        return who == Who::Carrier  ? static_cast<NPlayer*>(m_Carrier)
               : who == Who::Caster ? static_cast<NPlayer*>(m_Ally)
                                    : nullptr;
    };
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.active ? " activated" : " plain"));
        // Clearing is followed by a flush so that the next buff starts on a carrier without
        // instances of an earlier case, which matters where a kind is listed in both forms.
        m_Carrier->m_Ability->ClearBuffInstALL();
        m_Carrier->m_Ability->FlushBuffInst();
        // Earlier explosions may still stand after their buffs are gone, so the new one is found
        // by comparison and not by being the only one.
        const std::vector<NExplosion*> before = Blasts();
        const std::shared_ptr<NBuffInstance> buff = AddAt(m_Carrier, row++, c.active, m_Ally, kGiven);
        ASSERT_TRUE(buff);
        // The new explosion of the kind's own (a loose one is not the base begin's, which has no re-act).
        NExplosion* blast = nullptr;
        for (NExplosion* standing : Blasts()) {
            if (std::find(before.begin(), before.end(), standing) == before.end() && standing->m_ReAct) {
                EXPECT_FALSE(blast) << "one explosion of its own";
                blast = standing;
            }
        }
        ASSERT_TRUE(blast);
        EXPECT_EQ(buff->m_InitExplosion.Get() == &blast->Owner(), c.keep != Keep::Not);
        EXPECT_EQ(blast->m_BuffParam, c.param);
        EXPECT_EQ(blast->OwnerPlayer(), unit(c.owner));
        EXPECT_EQ(blast->m_ApplyType, c.applyType);
        EXPECT_EQ(blast->Owner().Position(), c.at == Who::Nobody ? kGiven : unit(c.at)->Owner().Position());
        if (c.follows != Who::Nobody) {
            // The explosion is attached to the object that carries the unit's ability, so that
            // object is compared and not the unit.
            EXPECT_EQ(Followed(blast), &unit(c.follows)->m_Ability->Owner());
        }
        EXPECT_EQ(buff->m_HideBuffIcon, c.kind == NBuffType::SpiderWeb);
        // An instance that stores nothing has no kept explosion for the second begin to leave or
        // replace.
        if (c.keep == Keep::Not) {
            continue;
        }
        // Begun again on the instance that keeps it: if none keeps it, always stores another.
        const std::size_t standing = Blasts().size();
        // For IfNone the count stays and the first explosion is still the stored one. For Always
        // the count grows by one and the instance points to the newer, so the comparison with the
        // first must fail.
        buff->BuffBegin();
        EXPECT_EQ(Blasts().size(), standing + (c.keep == Keep::Always ? 1u : 0u));
        EXPECT_EQ(buff->m_InitExplosion.Get() == &blast->Owner(), c.keep == Keep::IfNone);
    }
}

TEST_F(FurtherExplosionTest, TheCastersOwnAreasAreLaidOnlyWithACaster) {
    Kind(1, NBuffType::DontBully);
    Kind(2, NBuffType::Dragonflame);
    Kind(3, NBuffType::NebraSkySun);
    Commit();
    for (int row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        const std::vector<NExplosion*> before = Blasts();
        ASSERT_TRUE(AddAt(m_Carrier, row, false, nullptr, kGiven));
        // The base begin may still lay an explosion without a caster, so the number standing
        // proves nothing. Only a new one with a re-act would be the kind's own.
        for (NExplosion* standing : Blasts()) {
            const bool isNew = std::find(before.begin(), before.end(), standing) == before.end();
            EXPECT_FALSE(isNew && standing->m_ReAct) << "no area of its own";
        }
    }
}

TEST_F(FurtherExplosionTest, ShockTekkenScalesItsExplosionOnlyWhenItsTypeRowSays) {
    // Both rows have the value 3 and differ only in this flag. Kind returns the row itself, so the
    // flag has to be set before Commit.
    Kind(1, NBuffType::ShockTekken, 3.0f).m_ExpScale = true;
    Kind(2, NBuffType::ShockTekken, 3.0f);
    Commit();
    const std::shared_ptr<NBuffInstance> scaled = AddAt(m_Carrier, 1, true, m_Ally, kGiven);
    const std::shared_ptr<NBuffInstance> plain = AddAt(m_Carrier, 2, true, m_Ally, kGiven);
    ASSERT_TRUE(Kept(scaled));
    ASSERT_TRUE(Kept(plain));
    EXPECT_EQ(scaled->m_InitExplosion->LocalScale(), eng::Vector3(3.0f, 3.0f, 3.0f));
    // Without the flag the value is ignored and the explosion takes its carrier's scale.
    EXPECT_EQ(plain->m_InitExplosion->LocalScale(), m_Carrier->Owner().LocalScale());
}

TEST_F(FurtherExplosionTest, CallOfIceLeavesThePhaseThatNamesTheCastersSide) {
    Kind(1, NBuffType::CallOfIce);
    Commit();
    struct Case {
        const char* what;
        bool active;
        NPlayer* caster;
        int phase;
    };
    // Phase 3 needs both the activated form and a caster who is not on the carrier's side. A
    // missing caster counts as not being on it, while the plain form leaves 2 whoever cast it.
    const Case cases[] = {
        {"plain, cast by an ally", false, m_Ally, 2},    {"plain, cast by a foe", false, m_Foe, 2},
        {"activated, cast by an ally", true, m_Ally, 2}, {"activated, cast by a foe", true, m_Foe, 3},
        {"activated, no caster", true, nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Carrier->m_Ability->ClearBuffInstALL();
        m_Carrier->m_Ability->FlushBuffInst();
        const std::shared_ptr<NBuffInstance> buff = AddAt(m_Carrier, 1, c.active, c.caster, kGiven);
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->BuffPhase(), c.phase);
        EXPECT_TRUE(Banners().empty());
    }
}

TEST_F(FurtherExplosionTest, DarkPlagueAndDestructionWaveBlastWithTheCastersApShare) {
    Kind(1, NBuffType::DarkPlague, 0.0f, 50.0f);
    Kind(2, NBuffType::DestructionWave, 0.0f, 50.0f);
    Commit();
    // The AP is set on the caster alone, so a share of the carrier's would give other numbers.
    Ap(m_Ally).m_Ap = 200;
    struct Case {
        int row;
        bool active;
        float value;
    };
    // Half the caster's 200 AP; the wave adds the caster's hit of 300; the activated forms keep the AP.
    const Case cases[] = {{1, false, 100.0f}, {2, false, 400.0f}, {1, true, 200.0f}, {2, true, 200.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.active ? " activated" : " plain"));
        ClearBanners();
        const std::shared_ptr<NBuffInstance> buff = AddAt(m_Carrier, c.row, c.active, m_Ally, kGiven);
        ASSERT_TRUE(buff);
        EXPECT_FLOAT_EQ(buff->m_BuffValue, c.value);
        // The activated forms are checked for the stored value and for showing no banner; the
        // explosion checks below belong to the plain forms.
        if (c.active) {
            EXPECT_TRUE(Banners().empty());
            continue;
        }
        const NExplosion* blast = Kept(buff);
        ASSERT_TRUE(blast);
        // The stored value is also what the explosion carries, cut to a whole number.
        EXPECT_EQ(blast->m_BuffParam, static_cast<int>(c.value));
        EXPECT_EQ(blast->OwnerPlayer(), m_Ally);
        EXPECT_EQ(blast->m_ApplyType, NApplyType::All);
        EXPECT_EQ(blast->Owner().Position(), m_Carrier->Owner().Position());
        EXPECT_EQ(Banners(), std::vector<std::string>{"Buff"});
    }

    // Without a caster it still blasts, owned by nobody, with what the instance held.
    m_Carrier->m_Ability->ClearBuffInstALL();
    m_Carrier->m_Ability->FlushBuffInst();
    // With no AP to take a share of, the value stays at the row's 0 and so does the explosion's
    // amount.
    const std::shared_ptr<NBuffInstance> lone = AddAt(m_Carrier, 1, false, nullptr, kGiven);
    ASSERT_TRUE(Kept(lone));
    EXPECT_EQ(Kept(lone)->OwnerPlayer(), nullptr);
    EXPECT_EQ(Kept(lone)->m_BuffParam, 0);
}

TEST_F(FurtherExplosionTest, DarkHealCastOnTheCasterGivesItAnActivatedCopyAndItsBanner) {
    Kind(1, NBuffType::DarkHeal, 40.0f, 25.0f);
    Commit();
    ClearBanners();
    // Carrier and caster are the same unit here, so the plain buff and the activated copy end up
    // in one list and can be counted together.
    const std::shared_ptr<NBuffInstance> buff = AddAt(m_Ally, 1, false, m_Ally, kGiven);
    ASSERT_TRUE(buff);
    const NExplosion* blast = Kept(buff);
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->m_BuffParam, 10) << "floor(40 x 25 x 0.01)";
    EXPECT_EQ(blast->OwnerPlayer(), m_Ally);
    EXPECT_EQ(blast->m_ApplyType, NApplyType::Team);
    int plain = 0;
    int active = 0;
    // The list is filtered by kind because only these two instances matter. Exactly one of each
    // also shows that the copy does not hand out a further copy when it begins.
    for (const std::shared_ptr<NBuffInstance>& carried : m_Ally->m_Ability->BuffInstList()) {
        if (carried->GetBuffType() == NBuffType::DarkHeal) {
            (carried->BuffActivate() ? active : plain) += 1;
        }
    }
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(Banners(), std::vector<std::string>{"Buff"}) << "one banner, over the caster";
}

TEST_F(FurtherExplosionTest, TheOtherFormsPlaceTheirActEffectAndBanner) {
    struct Case {
        NBuffType kind;
        const char* banner;  // null: none
    };
    const Case cases[] = {
        {NBuffType::EnergyArrest, "DeBuff"},   {NBuffType::JordanRiver, "DeBuff"},
        {NBuffType::MagneticArrest, "DeBuff"}, {NBuffType::Surge, "DeBuff"},
        {NBuffType::LanternFirebird, nullptr}, {NBuffType::LanternDistortion, nullptr},
        {NBuffType::DontBully, nullptr},       {NBuffType::NebraSkyMoon, "Buff"},
        {NBuffType::Dragonflame, nullptr},
    };
    KindRows(cases);
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.kind));
        ClearBanners();
        const std::shared_ptr<NBuffInstance> buff = AddAt(m_Carrier, row++, true, m_Ally, kGiven);
        ASSERT_TRUE(buff);
        // This is an assertion because the name is read through the pointer on the next line.
        ASSERT_TRUE(buff->m_InitEffect);
        EXPECT_EQ(buff->m_InitEffect->Name(), "Act");
        EXPECT_EQ(Banners(), c.banner ? std::vector<std::string>{c.banner} : std::vector<std::string>{});
        EXPECT_TRUE(m_Carrier->m_Asked.empty() && m_Ally->m_Asked.empty()) << "no area of its own";
    }
    // Assault's activated form only shows the debuff banner.
    Kind(row, NBuffType::Assault);
    Commit();
    ClearBanners();
    const std::shared_ptr<NBuffInstance> assault = AddAt(m_Carrier, row, true, m_Ally, kGiven);
    ASSERT_TRUE(assault);
    EXPECT_EQ(Banners(), std::vector<std::string>{"DeBuff"});
    // Another effect, or none, is accepted here; only the act effect is ruled out.
    EXPECT_FALSE(assault->m_InitEffect && assault->m_InitEffect->Name() == "Act");
}

}  // namespace
