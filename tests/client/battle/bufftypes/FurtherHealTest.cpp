// The further heal, damage and drain begins: burns, heals a heal-blocking kind may or may not refuse, a
// revive-or-heal in a radius, a growth with its heal and blast, and the two volleys.
#include "tests/client/battle/bufftypes/HealDrainFixture.h"

#include "client/data/NCardData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using buffs::BuffRow;

// Puts single buff rows on fixture units and checks what the cast itself changes: life, mana,
// scale, revive state, banners and fired shots. A test registers its rows with Kind, calls Commit,
// builds units with Unit and then calls Cast, so the rows are in the tables before a unit carries
// one. The hits come from DrainHitter, whose set amounts ignore the forced damage passed in, which
// keeps the expected life easy to work out. Only the WellofLife test runs frames. BlockHeals
// relies on the Ignition row that SetUp adds next to the rows of the tests.
class FurtherHealTest : public bufftypes::HealDrainTest {
protected:
    static constexpr int kIgnitionRow = 50;

    void SetUp() override {
        // The base fixture comes first, because the card table and the Ignition row below are
        // added to the m_Data it has prepared.
        HealDrainTest::SetUp();
        // The fixture's hero at its own normal size.
        NCardData card;
        card.m_CardIndex = static_cast<int>(kCard);
        card.m_Attribute = NAttribute::Water;
        card.m_JobType = NJobType::Warrior;
        card.m_InitGrade = 3;
        // Giant's growth is measured from this card size, so 1.0 makes the expected scales in its
        // test plain factors: 50 % gives 1.5.
        card.m_Scale = 1.0f;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{card},
                                  &NCardData::m_CardIndex);
        // Added before any test body runs, so the test's own Commit covers it too. Row 50 stays
        // clear of the ids the tests count up from 1.
        Row({.id = kIgnitionRow, .type = NBuffType::Ignition, .time = 5.0f});
    }
    // A heal-blocking kind carried by the unit.
    void BlockHeals(NPlayer* unit) { Give(unit, kIgnitionRow, false, nullptr, nullptr, unit); }
};

TEST_F(FurtherHealTest, JeusThunderBurnsManaAndHitsWithTheBurnUnlessThereIsNothingToBurn) {
    struct Case {
        const char* what;
        int mana;
        bool caster;
        int manaAfter;
        std::int64_t hpAfter;
        std::vector<std::string> banners;
    };
    // The share is taken from the mana the carrier has now, not from its maximum: 30 % of 3 is
    // 0.9, less than one point, so there is no burn, no hit and no banner. With 100 mana, 30 burns
    // and the caster's hit of 50 leaves 950.
    const Case cases[] = {
        {"30 % of 100 burns 30 and hits", 100, true, 70, 950, {"DeBuff_JeusThunder"}},
        {"30 % of 3 burns nothing", 3, true, 3, 1000, {}},
        // The caster's skill makes the hit: without one the mana still burns and nothing is dealt.
        {"without a caster only the mana burns", 100, false, 70, 1000, {}},
    };
    Kind(1, NBuffType::JeusThunder, 30.0f);
    Commit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBanners();
        bufftypes::DrainHitter* caster = Unit(NTeamFlag::User, 1000, 50);
        NPlayer* carrier = Unit(NTeamFlag::Enemy);
        // Unit fills the mana to 100, so the case's amount has to be set after it and before the
        // cast, which burns at once.
        Life(carrier).SetMana(c.mana);
        ASSERT_TRUE(Cast(carrier, 1, false, c.caster ? caster : nullptr, carrier));
        EXPECT_EQ(carrier->m_Ability->Mana(), c.manaAfter);
        EXPECT_EQ(carrier->m_Ability->Hp(), c.hpAfter);
        EXPECT_EQ(Banners(), c.banners);
        // m_Forced is only looked at where a hit landed. The life drops by 50 and not by 80,
        // because DrainHitter records the forced 30 without adding it to its own hit.
        if (c.hpAfter < 1000) {
            EXPECT_EQ(caster->m_Forced, 30) << "the burn is the skill's forced damage";
        }
    }
}

TEST_F(FurtherHealTest, GiantGrowsFromTheCardsSizeToNoMoreThanTwiceAndSavesTheSizeItHad) {
    struct Case {
        float persent;
        float scale;
    };
    int id = 0;
    // 150 % would reach 2.5 and is held at 2.0; -50 % would shrink to 0.5 but leaves 1.0. The
    // second loop repeats this list in the same order, since ids 1 to 3 tie a row to its case by
    // position.
    for (const Case c : {Case{50.0f, 1.5f}, Case{150.0f, 2.0f}, Case{-50.0f, 1.0f}}) {
        Kind(++id, NBuffType::Giant, c.persent, 200.0f);
    }
    Commit();
    id = 0;
    for (const Case c : {Case{50.0f, 1.5f}, Case{150.0f, 2.0f}, Case{-50.0f, 1.0f}}) {
        SCOPED_TRACE(c.persent);
        NPlayer* carrier = Unit(NTeamFlag::User);
        Life(carrier).SetHp(500);
        // The unit's own scale is what gets saved and later restored, so it is pinned to 1.0
        // before the cast.
        carrier->Owner().SetLocalScale(eng::Vector3{1.0f});
        const std::shared_ptr<NBuffInstance> buff = Cast(carrier, ++id, false, carrier);
        ASSERT_TRUE(buff);
        EXPECT_FLOAT_EQ(carrier->Owner().LocalScale().x, c.scale);
        ASSERT_TRUE(Real(buff).m_SavedScale);
        EXPECT_FLOAT_EQ(Real(buff).m_SavedScale->y, 1.0f);
        EXPECT_EQ(carrier->m_Ability->Hp(), 700) << "healed by the value";
        // Ending the buff undoes the growth: 1.5 or 2.0 goes back to the saved 1.0.
        buff->EndBuff();
        EXPECT_FLOAT_EQ(carrier->Owner().LocalScale().x, 1.0f);
    }
    // Its heal may be refused; the activated form does nothing.
    ClearBanners();
    NPlayer* blocked = Unit(NTeamFlag::User);
    Life(blocked).SetHp(500);
    // The block must be on the unit before Giant is cast, because the heal of 200 is decided
    // during the cast; otherwise the life would read 700.
    BlockHeals(blocked);
    ASSERT_TRUE(Cast(blocked, 1, false, blocked));
    EXPECT_EQ(blocked->m_Ability->Hp(), 500);
    EXPECT_EQ(Banners(), std::vector<std::string>{"No healing"});
    NPlayer* active = Unit(NTeamFlag::User);
    ASSERT_TRUE(Cast(active, 1, true, active));
    EXPECT_FLOAT_EQ(active->Owner().LocalScale().x, 1.0f);
}

TEST_F(FurtherHealTest, HealsFromTheCastersSkillAskTheHealBlocksOnlyWhereTheyMay) {
    struct Case {
        NBuffType kind;
        bool blocked;
        std::int64_t hpAfter;
        std::vector<std::string> banners;
    };
    // The caster's hit of 100 serves as the heal, so 500 becomes 600. A refused UesEffHeal still
    // shows its own banner after the refusal, while the three kinds below it heal straight through
    // the block.
    const Case cases[] = {
        {NBuffType::UesEffHeal, false, 600, {"DeBuff_UesEffHeal"}},
        {NBuffType::UesEffHeal, true, 500, {"No healing", "DeBuff_UesEffHeal"}},
        {NBuffType::AbsHealing, true, 600, {"Buff_AbsHealing"}},
        {NBuffType::PrismLight, true, 600, {"Buff_PrismLight"}},
        {NBuffType::DivinityProtect, true, 600, {}},
    };
    int id = 0;
    for (const Case& c : cases) {
        // Ids follow the order of the cases, so UesEffHeal gets two rows, one for the open and one
        // for the blocked case.
        Kind(++id, c.kind);
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.blocked ? " blocked" : ""));
        ClearBanners();
        NPlayer* caster = Unit(NTeamFlag::User, 1000, 100);
        NPlayer* carrier = Unit(NTeamFlag::User);
        Life(carrier).SetHp(500);
        if (c.blocked) {
            BlockHeals(carrier);
        }
        ASSERT_TRUE(Cast(carrier, ++id, false, caster, carrier));
        EXPECT_EQ(carrier->m_Ability->Hp(), c.hpAfter);
        EXPECT_EQ(Banners(), c.banners);
    }
}

TEST_F(FurtherHealTest, SurvivalInstintHealsAShareOfTheMissingLifeAndShowsItsStacks) {
    Kind(1, NBuffType::SurvivalInstint, 50.0f);
    Commit();
    // With 400 of 1000 life, 600 is missing and half of that, 300, brings the unit to 700. At 1000
    // the share is zero, yet the banner is still expected.
    for (const std::int64_t hp : {std::int64_t{400}, std::int64_t{1000}}) {
        SCOPED_TRACE(hp);
        ClearBanners();
        NPlayer* carrier = Unit(NTeamFlag::User);
        Life(carrier).SetHp(hp);
        ASSERT_TRUE(Cast(carrier, 1, false, carrier));
        EXPECT_EQ(carrier->m_Ability->Hp(), hp == 400 ? 700 : 1000);
        EXPECT_EQ(Banners(), std::vector<std::string>{"Buff_SurvivalInstint"})
            << "even when nothing was missing";
    }
}

TEST_F(FurtherHealTest, DivinityProtectOnAnEnemyDealsTheUntargetedAmountOnlyIfTheTargetedOneGetsThrough) {
    Kind(1, NBuffType::DivinityProtect);
    Commit();
    // DrainHitter answers with m_HitOnTarget when asked about a target and with m_Hit, here 100,
    // when asked without one. The targeted 40 only opens the gate: the life falls by 100 to 900,
    // not to 960. A targeted 0 stops the damage altogether.
    for (const int targeted : {0, 40}) {
        SCOPED_TRACE(targeted);
        bufftypes::DrainHitter* caster = Unit(NTeamFlag::User, 1000, 100);
        caster->m_HitOnTarget = targeted;
        NPlayer* carrier = Unit(NTeamFlag::Enemy);
        const std::shared_ptr<NBuffInstance> buff = Cast(carrier, 1, false, caster, carrier);
        ASSERT_TRUE(buff);
        EXPECT_EQ(carrier->m_Ability->Hp(), targeted > 0 ? 900 : 1000);
        EXPECT_TRUE(buff->ForceDelete()) << "it goes either way";
    }
}

// The row's maximum is the revive's life; a maximum larger than the unit's own life total is held at that
// total, not stored as a life no unit can have.
TEST_F(FurtherHealTest, DivinityAngelRaisesAndHealsTheSideWithinItsRangeOfTheCaster) {
    Kind(1, NBuffType::DivinityAngel, 0.0f, 5.0f, 10.0f).m_BuffMaxValue = 300.0f;
    // 1.0e30 is far beyond a 64-bit integer, and converting such a float is undefined in C++, so
    // the amount has to be bounded before it is turned into life.
    Kind(2, NBuffType::DivinityAngel, 0.0f, 5.0f, 10.0f).m_BuffMaxValue = 1.0e30f;
    Commit();
    NPlayer* caster = Unit(NTeamFlag::User);
    NPlayer* carrier = Unit(NTeamFlag::User);
    NPlayer* atEdge = Unit(NTeamFlag::User);
    NPlayer* beyond = Unit(NTeamFlag::User);
    NPlayer* fallen = Unit(NTeamFlag::User);
    // The range is 5 and its edge counts as inside: this unit goes from 100 to 400, while the one
    // at 5.5 keeps its 100.
    atEdge->SetPosition(eng::Vector3{5.0f, 0.0f, 0.0f});
    beyond->SetPosition(eng::Vector3{0.0f, 0.0f, 5.5f});
    for (NPlayer* unit : {atEdge, beyond}) {
        Life(unit).SetHp(100);
    }
    fallen->SetPlayerState(NPlayer::NPlayerState::Disable);
    Life(fallen).SetHp(0);

    ASSERT_TRUE(Cast(carrier, 1, false, caster, carrier));
    EXPECT_EQ(atEdge->m_Ability->Hp(), 400) << "a unit at exactly the range is healed by the maximum";
    EXPECT_EQ(beyond->m_Ability->Hp(), 100);
    EXPECT_EQ(fallen->m_PlayerState, NPlayer::NPlayerState::Enable);
    EXPECT_EQ(fallen->m_Ability->Hp(), 300) << "a first revive gives the maximum";
    EXPECT_EQ(fallen->m_ReviveCount, 1);

    // The first revive left m_ReviveCount at 1, so this one gives only the condition's 10 % of
    // 300, which is 30. The activated form is cast here and raises the unit as well.
    fallen->SetPlayerState(NPlayer::NPlayerState::Disable);
    ASSERT_TRUE(Cast(carrier, 1, true, caster, carrier));
    EXPECT_EQ(fallen->m_Ability->Hp(), 30) << "a later one gives the condition's share of it";

    fallen->SetPlayerState(NPlayer::NPlayerState::Disable);
    // Clearing the count makes this a first revive again. Otherwise the condition's share would be
    // applied to the huge maximum, and the full amount would not be what is tested.
    fallen->m_ReviveCount = 0;
    ASSERT_TRUE(Cast(carrier, 2, false, caster, carrier));
    EXPECT_EQ(fallen->m_Ability->Hp(), 1000) << "held at the unit's own life total";
}

TEST_F(FurtherHealTest, WellOfLifeFiresAtEveryStandingHeroOfTheSideAndGoes) {
    Kind(1, NBuffType::WellofLife).m_ProjDataId = kShotRow;
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User);
    // An owner marks this ally as summoned, which leaves it out of the volley even though it
    // stands on the same roster.
    Unit(NTeamFlag::User)->m_OwnerPlayer = eng::Ref<NPlayer>(carrier);
    const std::shared_ptr<NBuffInstance> alone = Cast(carrier, 1, false, carrier);
    ASSERT_TRUE(alone);
    eng::testing::RunFrames(60);
    EXPECT_EQ(Shots().size(), 1u) << "the carrier itself; the summoned ally has an owner";
    EXPECT_TRUE(alone->ForceDelete());

    Unit(NTeamFlag::User);
    Unit(NTeamFlag::User)->m_PlayerState = NPlayer::NPlayerState::Disable;
    ASSERT_TRUE(Cast(carrier, 1, false, carrier));
    eng::testing::RunFrames(60);
    // The count is cumulative: the fixture's shots do not move and live for 100 seconds, so the
    // first one is still there. The carrier and the new standing ally add two, which makes three.
    EXPECT_EQ(Shots().size(), 3u) << "two more: the fallen one is left out";
    EXPECT_EQ(carrier->m_Ability->Hp(), 1000);
}

TEST_F(FurtherHealTest, DeathSickleSendsAShareOfTheCarriersLifeToTheCasterWhenActivated) {
    // 20 % of 1000 is 200, above the maximum of 150. The same held amount is taken from the
    // carrier, leaving 850, and carried by the shot.
    Kind(1, NBuffType::DeathSickle, 20.0f).m_BuffMaxValue = 150.0f;
    Commit();
    NPlayer* caster = Unit(NTeamFlag::Enemy);
    NPlayer* carrier = Unit(NTeamFlag::User);
    ASSERT_TRUE(Cast(carrier, 1, false, caster, carrier));
    EXPECT_TRUE(Shots().empty()) << "the plain form does nothing";
    const std::shared_ptr<NBuffInstance> active = Cast(carrier, 1, true, caster, carrier);
    ASSERT_TRUE(active);
    EXPECT_TRUE(active->ForceDelete());
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_FLOAT_EQ(Shots()[0]->m_BuffParam, 150.0f) << "20 % of 1000, held at the maximum";
    EXPECT_EQ(carrier->m_Ability->Hp(), 850);
}

TEST_F(FurtherHealTest, StalactiteFromAnEnemyHandsOverToItsActivatedCopyAndHitsOnce) {
    Kind(1, NBuffType::Stalactite);
    Commit();
    NPlayer* ally = Unit(NTeamFlag::User, 1000, 80);
    NPlayer* enemy = Unit(NTeamFlag::Enemy, 1000, 80);
    NPlayer* carrier = Unit(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> fromAlly = Cast(carrier, 1, false, ally, carrier);
    ASSERT_TRUE(fromAlly);
    EXPECT_FALSE(fromAlly->ForceDelete());
    EXPECT_EQ(carrier->m_Ability->Hp(), 1000);
    // The plain copy from an enemy marks itself for deletion and leaves an activated one on the
    // carrier. A life of 920 shows that the hit of 80 landed once; a hit from both copies would
    // leave 840.
    const std::shared_ptr<NBuffInstance> fromEnemy = Cast(carrier, 1, false, enemy, carrier);
    ASSERT_TRUE(fromEnemy);
    EXPECT_TRUE(fromEnemy->ForceDelete());
    EXPECT_TRUE(carrier->m_Ability->FindBuffInst(NBuffType::Stalactite, true));
    EXPECT_EQ(carrier->m_Ability->Hp(), 920);
}

}  // namespace
