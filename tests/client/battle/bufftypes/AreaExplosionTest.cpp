// The area explosion kinds: their plain form lays the type row's explosion with the carrier as owner, with
// the carrier's hit (or nothing) as the amount it hands on, where the carrier stands or where the buff was
// given, kept only while none is kept or stored over the kept one; AngrySand blasts at the carrier and at its
// MakeAgo summons; the activated forms hide, stop and stun, or only show their banner.
#include "tests/client/battle/bufftypes/ExplosionKindFixture.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using bufftypes::HitUnit;

const eng::Vector3 kGiven{5.0f, 0.0f, 7.0f};

class AreaExplosionTest : public bufftypes::ExplosionKindTest {
protected:
    void SetUp() override {
        ExplosionKindTest::SetUp();
        m_Carrier = Unit(NTeamFlag::User, eng::Vector3{1.0f, 0.0f, 2.0f});
        m_Ally = Unit(NTeamFlag::User, eng::Vector3{-3.0f, 0.0f, 0.0f});
        m_Foe = Unit(NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 9.0f});
    }

    HitUnit* m_Carrier = nullptr;
    HitUnit* m_Ally = nullptr;
    HitUnit* m_Foe = nullptr;
};

TEST_F(AreaExplosionTest, EachPlainFormLaysItsAreaWithTheCarrierAsOwner) {
    enum class At { Carrier, Given };
    struct Case {
        NBuffType kind;
        int param;  // 120 is the carrier's hit, AD 100 + AP 20
        NApplyType applyType;
        At at;
        bool againReplaces;  // a second begin stores a new explosion over the kept one
        bool againstTarget;  // the hit is computed against m_TargetPlayer, buff check off
    };
    const Case cases[] = {
        {NBuffType::GofOfSavior, 120, NApplyType::Team, At::Carrier, false, false},
        {NBuffType::StarNest, 120, NApplyType::Enemy, At::Given, false, false},
        {NBuffType::SandFog, 0, NApplyType::Team, At::Carrier, true, false},
        {NBuffType::HeavySnow, 120, NApplyType::Enemy, At::Carrier, true, true},
        {NBuffType::FireRing, 120, NApplyType::Enemy, At::Carrier, true, true},
        {NBuffType::Referee, 120, NApplyType::Enemy, At::Carrier, false, false},
        {NBuffType::Pollen, 120, NApplyType::Enemy, At::Carrier, false, false},
        {NBuffType::HuntingTrap, 0, NApplyType::Enemy, At::Given, true, false},
    };
    KindRows(cases, 1.0f);
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.kind));
        ClearBanners();
        m_Carrier->m_Asked.clear();
        const std::size_t before = Blasts().size();
        const std::shared_ptr<NBuffInstance> buff = AddAt(m_Carrier, row++, false, m_Ally, kGiven, m_Foe);
        ASSERT_TRUE(buff);
        EXPECT_EQ(Blasts().size(), before + 1) << "one explosion: the base begin adds none to a kept one";
        const NExplosion* blast = Kept(buff);
        ASSERT_TRUE(blast);
        EXPECT_EQ(blast->OwnerPlayer(), m_Carrier);
        EXPECT_EQ(blast->m_BuffParam, c.param);
        EXPECT_EQ(blast->m_ApplyType, c.applyType);
        EXPECT_TRUE(blast->m_ReAct);
        EXPECT_EQ(blast->m_BuffType, c.kind);
        EXPECT_EQ(blast->Owner().Position(), c.at == At::Given ? kGiven : m_Carrier->Owner().Position());
        EXPECT_TRUE(Banners().empty()) << "no banner";
        if (c.param != 0) {
            ASSERT_EQ(m_Carrier->m_Asked.size(), 1u);
            EXPECT_EQ(m_Carrier->m_Asked[0].target, c.againstTarget ? m_Foe : nullptr);
            EXPECT_EQ(m_Carrier->m_Asked[0].buffCheck, !c.againstTarget);
        }

        // Begun again on the same instance: kept if none keeps the first, always stores a second.
        const eng::SceneObject* first = buff->m_InitExplosion.Get();
        buff->BuffBegin();
        EXPECT_EQ(Blasts().size(), before + (c.againReplaces ? 2u : 1u));
        EXPECT_EQ(buff->m_InitExplosion.Get() != first, c.againReplaces);
    }
}

TEST_F(AreaExplosionTest, GofOfSaviorScalesItsKeptExplosionByTheValue) {
    Kind(1, NBuffType::GofOfSavior, 2.0f);
    Commit();
    const std::shared_ptr<NBuffInstance> buff = AddAt(m_Carrier, 1, false, m_Ally, kGiven);
    ASSERT_TRUE(Kept(buff));
    EXPECT_EQ(buff->m_InitExplosion->LocalScale(), eng::Vector3(2.0f, 2.0f, 2.0f));

    // Already kept: no new explosion, the kept one is scaled again.
    buff->m_InitExplosion->SetLocalScale(eng::Vector3{1.0f});
    const std::size_t before = Blasts().size();
    buff->BuffBegin();
    EXPECT_EQ(Blasts().size(), before);
    EXPECT_EQ(buff->m_InitExplosion->LocalScale(), eng::Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(AreaExplosionTest, AngrySandBlastsAtTheCarrierAndAtEachMakeAgoSummonAndEndsThem) {
    Kind(1, NBuffType::AngrySand, 0.0f, 50.0f);
    Kind(2, NBuffType::MakeAgo);
    Commit();
    Ap(m_Carrier).m_Ap = 300;
    // Two summoning buffs already carried, each naming its summon.
    HitUnit* summons[] = {Unit(NTeamFlag::User, eng::Vector3{4.0f, 0.0f, 0.0f}),
                          Unit(NTeamFlag::User, eng::Vector3{-4.0f, 0.0f, 0.0f})};
    std::vector<std::shared_ptr<NBuffInstance>> makeAgo;
    NAbilityBase::BuffList carried;
    for (HitUnit* summon : summons) {
        auto buff = std::make_shared<NRealTurnBuffInstance>();
        buff->InitBuffInst(m_Carrier->m_Ability.Get(), m_Carrier, summon, m_Data->FindBuffData(2), nullptr,
                           nullptr, eng::Vector3{0.0f}, false);
        carried.push_back(buff);
        makeAgo.push_back(buff);
    }
    m_Carrier->m_Ability->SetBuffInstList(carried);

    const std::size_t before = Blasts().size();
    const std::shared_ptr<NBuffInstance> sand = AddAt(m_Carrier, 1, false, m_Ally, kGiven);
    ASSERT_TRUE(sand);
    const std::vector<NExplosion*> blasts = Blasts();
    ASSERT_EQ(blasts.size(), before + 3);
    std::vector<eng::Vector3> spots;
    for (std::size_t i = before; i < blasts.size(); ++i) {
        // The hit (buff check off) and half the carrier's AP of 300.
        EXPECT_EQ(blasts[i]->m_BuffParam, 120 + 150);
        EXPECT_EQ(blasts[i]->m_ApplyType, NApplyType::Enemy);
        EXPECT_EQ(blasts[i]->OwnerPlayer(), m_Carrier);
        spots.push_back(blasts[i]->Owner().Position());
    }
    for (const NPlayer* at : {static_cast<NPlayer*>(m_Carrier), static_cast<NPlayer*>(summons[0]),
                              static_cast<NPlayer*>(summons[1])}) {
        EXPECT_NE(std::find(spots.begin(), spots.end(), at->Owner().Position()), spots.end());
    }
    EXPECT_FALSE(sand->m_InitExplosion) << "loose explosions only";
    ASSERT_EQ(m_Carrier->m_Asked.size(), 1u);
    EXPECT_FALSE(m_Carrier->m_Asked[0].buffCheck);
    for (const auto& buff : makeAgo) {
        EXPECT_TRUE(buff->ForceDelete());
    }
    EXPECT_TRUE(Banners().empty());
}

TEST_F(AreaExplosionTest, ActivatedFormsHideStopStunOrOnlyShowTheirBanner) {
    struct Case {
        NBuffType kind;
        bool hidden;
        bool banner;
        bool stunned;
    };
    const Case cases[] = {
        {NBuffType::GofOfSavior, false, false, false}, {NBuffType::StarNest, false, false, false},
        {NBuffType::SandFog, true, false, false},      {NBuffType::HeavySnow, true, true, false},
        {NBuffType::FireRing, true, true, false},      {NBuffType::Referee, false, true, false},
        {NBuffType::Pollen, false, false, false},      {NBuffType::HuntingTrap, false, true, true},
    };
    KindRows(cases, 1.0f);
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.kind));
        ClearBanners();
        HitUnit* carrier = Unit(NTeamFlag::Enemy);
        carrier->m_Ai->AniState_Stun(false);
        const std::shared_ptr<NBuffInstance> buff = AddAt(carrier, row++, true, m_Ally, kGiven);
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->m_HideBuffIcon, c.hidden);
        EXPECT_EQ(Banners(), c.banner ? std::vector<std::string>{"DeBuff"} : std::vector<std::string>{});
        EXPECT_EQ(carrier->m_Ai->AniStun(), c.stunned);
        EXPECT_TRUE(carrier->m_Asked.empty()) << "no area of its own is laid";
    }
}

// AD + AP of two large parts is more than an explosion's amount holds: it stays at the largest amount
// instead of turning negative, and so does AngrySand's share of a huge AP.
TEST_F(AreaExplosionTest, AnAmountPastTheLargestIsHeldThere) {
    Kind(1, NBuffType::Referee);
    Kind(2, NBuffType::AngrySand, 0.0f, 100.0f);
    Commit();
    m_Carrier->m_HitAd = std::numeric_limits<int>::max();
    m_Carrier->m_HitAp = std::numeric_limits<int>::max();
    const std::shared_ptr<NBuffInstance> referee = AddAt(m_Carrier, 1, false, m_Ally, kGiven);
    ASSERT_TRUE(Kept(referee));
    EXPECT_EQ(Kept(referee)->m_BuffParam, std::numeric_limits<int>::max());

    m_Carrier->m_HitAd = 1;
    m_Carrier->m_HitAp = 0;
    Ap(m_Carrier).m_Ap = std::numeric_limits<int>::max();
    const std::size_t before = Blasts().size();
    ASSERT_TRUE(AddAt(m_Carrier, 2, false, m_Ally, kGiven));
    ASSERT_EQ(Blasts().size(), before + 1);
    EXPECT_EQ(Blasts().back()->m_BuffParam, std::numeric_limits<int>::max());
}

}  // namespace
