// The cleanse, trigger and counter kinds on their frames: which form cleanses and what it shows, the mark
// on the weakest enemy, the low-life trigger without a life maximum, the reach check and the counters.
#include "tests/client/battle/bufftypes/UpdateFamilyFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using Pair = std::pair<std::string, int>;

// The cases share one pattern: Kind or Row declares the rows, Commit follows, Cast puts the kind
// on a carrier, and Seconds or a direct ProcessUpdate moves it on. Banners pile up until
// ClearBanners, so it stands before each stretch whose banners are checked.
class CleanseTriggerCounterUpdateTest : public bufftypes::UpdateFamilyTest {
protected:
    static constexpr int kCleanableRow = 60;

    // The row is added before a test body runs, so each test's own Commit takes it in. Its 100
    // seconds far outlast the 0.2 seconds the cleanse case plays, so a slow that is gone was
    // removed and did not run out.
    void SetUp() override {
        UpdateFamilyTest::SetUp();
        Row({.id = kCleanableRow, .type = NBuffType::Slow, .time = 100.0f}).m_CleanAble = true;
    }
    static void Place(NPlayer* unit, float x) { unit->Owner().SetPosition(eng::Vector3{x, 0.0f, 0.0f}); }
};

TEST_F(CleanseTriggerCounterUpdateTest, EachCleanseKindCleansInItsFormsAndShowsItsBannerOnce) {
    struct Case {
        NBuffType kind;
        bool active;
        const char* banner;
    };
    // A null banner stands for a form that does not cleanse, so one field drives both
    // expectations. Moonlight and KnotsOfFate appear in both forms and cleanse only when
    // activated, while Matchless and BlackShield cleanse in the plain form.
    const Case cases[] = {
        {NBuffType::Matchless, false, "DeBuff_Matchless"},
        {NBuffType::Purification, true, "DeBuff_Purification"},
        {NBuffType::Moonlight, false, nullptr},
        {NBuffType::Moonlight, true, "DeBuff_Moonlight"},
        {NBuffType::SoulAura, true, "DeBuff_SoulAura"},
        {NBuffType::KnotsOfFate, true, "DeBuff_KnotsOfFate"},
        {NBuffType::KnotsOfFate, false, nullptr},
        {NBuffType::BlackShield, false, "Buff_BlackShield"},
        {NBuffType::ShieldOfKing, true, nullptr},
    };
    // The cases take ids 101 to 109, clear of the slow's row 60.
    int id = 100;
    for (const Case& c : cases) {
        Kind(++id, c.kind);
        Commit();
        NPlayer* carrier = Unit(NTeamFlag::User);
        ASSERT_TRUE(Cast(carrier, id, c.active, carrier));
        // The slow arrives after the kind is already on the carrier, so only the kind's update can
        // take it away, not its begin.
        const std::shared_ptr<NBuffInstance> slow =
            Give(carrier, kCleanableRow, false, nullptr, nullptr, carrier);
        ClearBanners();
        Seconds(0.1f);
        // The second step is what proves "once": a banner shown on every update would put a second
        // pair into Numbers.
        Seconds(0.1f);
        const char* what = eng::EnumName(c.kind).data();
        EXPECT_EQ(slow->ForceDelete() || slow->Ended(), c.banner != nullptr) << what << " " << c.active;
        if (c.banner) {
            EXPECT_EQ(Numbers(), (std::vector<Pair>{{c.banner, 0}})) << what;
        } else {
            EXPECT_TRUE(Numbers().empty()) << what;
        }
        // The carrier goes with its running buff, so the kind of one case cannot act or show
        // banners in the next.
        eng::World::DestroyImmediate(&carrier->Owner());
    }
}

TEST_F(CleanseTriggerCounterUpdateTest,
       GovereMarksTheFirstOfTheWeakestEnemiesAndLeavesOutUnitsWithoutALifeMaximum) {
    Kind(1, NBuffType::Govere);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User);
    // This unit is made first and has no life at all, so a search that compared bare life would
    // settle on it.
    NPlayer* empty = Unit(NTeamFlag::Enemy, 0);
    NPlayer* first = Unit(NTeamFlag::Enemy);
    NPlayer* second = Unit(NTeamFlag::Enemy);
    NPlayer* strong = Unit(NTeamFlag::Enemy);
    // With both at 400 and the third at 900, only the order of the units can decide between first
    // and second.
    Life(first).SetHp(400);
    Life(second).SetHp(400);
    Life(strong).SetHp(900);
    ASSERT_TRUE(Cast(carrier, 1, false, carrier));
    Seconds(0.1f);
    EXPECT_FALSE(empty->m_Ability->FindBuffInst(NBuffType::Govere, true)) << "no life maximum, no share";
    EXPECT_TRUE(first->m_Ability->FindBuffInst(NBuffType::Govere, true));
    EXPECT_FALSE(second->m_Ability->FindBuffInst(NBuffType::Govere, true)) << "a tie keeps the first";
    EXPECT_FALSE(strong->m_Ability->FindBuffInst(NBuffType::Govere, true));
}

TEST_F(CleanseTriggerCounterUpdateTest, StrongWillOnACarrierWithoutALifeMaximumNeverFires) {
    // The 30 is the life condition in percent. A maximum of 0 gives no percentage to compare, and
    // a life of 0 must not pass for a low one.
    Kind(1, NBuffType::StrongWill, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User, 0);
    ASSERT_TRUE(Cast(carrier, 1, false, carrier));
    Seconds(1.0f);
    Seconds(1.0f);
    EXPECT_FALSE(carrier->m_Ability->FindBuffInst(NBuffType::StrongWill, true));
}

// The low-life triggers need the low life, the enabled carrier and the ready skill together; the order in
// which they are asked changes nothing.
TEST_F(CleanseTriggerCounterUpdateTest, LowLifeTriggersFireOnlyWhenLifeIsLowAndTheSkillIsReady) {
    struct Case {
        NBuffType kind;
        std::int64_t hp;
        int mana;
        bool enabled;
        bool fires;
    };
    // 30 % is the condition; the skill costs 55 mana (50 grown by the unit's default factor).
    const Case cases[] = {
        {NBuffType::StrongWill, 250, 100, true, true},
        {NBuffType::StrongWill, 350, 100, true, false},
        {NBuffType::StrongWill, 250, 0, true, false},
        {NBuffType::StrongWill, 250, 100, false, false},
        {NBuffType::StrongWill, 350, 0, false, false},
        {NBuffType::Devil_Regeneration, 100, 100, true, true},
        {NBuffType::Devil_Regeneration, 900, 100, true, false},
        {NBuffType::Devil_Regeneration, 100, 0, true, false},
    };
    // The cost is set before the pointer is moved into the skill instance, since costly is empty
    // afterwards. At a cost of 55, a carrier with 100 mana can pay and one with 0 cannot.
    auto costly = std::make_shared<NSkillData>();
    costly->m_SpendMp = 50;
    m_Skill = std::make_shared<NSkillInstance>(std::move(costly));
    m_Skill->m_SkillLevel = 1;
    int id = 200;
    for (const Case& c : cases) {
        Kind(++id, c.kind, 0.0f, 0.0f, 30.0f);
        Commit();
        NPlayer* carrier = Unit(NTeamFlag::User);
        const std::shared_ptr<NBuffInstance> holder = Cast(carrier, id, false, carrier);
        ASSERT_TRUE(holder);
        // Life, mana and the disabled state are set after the cast, so the holder begins on an
        // ordinary unit and only the update meets the case's conditions.
        Life(carrier).SetHp(c.hp);
        Life(carrier).SetMana(c.mana);
        if (!c.enabled) {
            carrier->m_PlayerState = NPlayer::NPlayerState::Disable;
        }
        // The holder alone: a unit without a skill inventory never cools, so it would fire again at once.
        Real(holder).ProcessUpdate();
        // The holder was cast in the plain form and the lookup asks for the activated one, so the
        // holder itself is not mistaken for the fired buff.
        EXPECT_EQ(carrier->m_Ability->FindBuffInst(c.kind, true) != nullptr, c.fires)
            << eng::EnumName(c.kind) << " hp " << c.hp << " mana " << c.mana << " enabled " << c.enabled;
        eng::World::DestroyImmediate(&carrier->Owner());
    }
}

TEST_F(CleanseTriggerCounterUpdateTest, NightmarePutsItsRowOnTheCarrierOnlyWhenItsCasterIsInReach) {
    Kind(1, NBuffType::Nightmare, 0.0f, 5.0f);
    // This changes the row Kind has just added, so it must come before the next Row call. The long
    // time keeps the nightmare running through all the steps below.
    m_Rows.back().m_BuffTime = 100.0f;
    Row({.id = 31005, .type = NBuffType::Blind, .time = 100.0f});
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User);
    NPlayer* caster = Unit(NTeamFlag::Enemy);
    NPlayer* other = Unit(NTeamFlag::Enemy);
    // The row's reach is 5: the caster at 10 is outside it and the other enemy at 1 is inside, so
    // a check on just any enemy would fire here.
    Place(caster, 10.0f);
    Place(other, 1.0f);
    ASSERT_TRUE(Cast(carrier, 1, false, caster));
    for (int second = 0; second < 7; ++second) {
        Seconds(1.0f);
    }
    EXPECT_FALSE(carrier->m_Ability->FindBuffInst(NBuffType::Blind, false)) << "another enemy is no reason";
    Place(caster, 2.0f);
    Seconds(0.1f);
    EXPECT_TRUE(carrier->m_Ability->FindBuffInst(NBuffType::Blind, false));
}

TEST_F(CleanseTriggerCounterUpdateTest, TheOppositionCounterShowsOnlyARisingCount) {
    Kind(1, NBuffType::MultipleOpponents, 0.0f, 5.0f);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User);
    NPlayer* foe = Unit(NTeamFlag::Enemy);
    Place(foe, 1.0f);
    const std::shared_ptr<NBuffInstance> counter = Cast(carrier, 1, false, carrier);
    ASSERT_TRUE(counter);
    // Whatever the cast itself showed is dropped, so the next check sees the update's banners
    // alone.
    ClearBanners();
    Seconds(1.0f);
    EXPECT_EQ(Numbers(), (std::vector<Pair>{{"Buff_MultipleOpponents", 1}, {"DeBuff_MultipleOpponents", 1}}));
    ClearBanners();
    Seconds(1.0f);
    EXPECT_TRUE(Numbers().empty()) << "the same count";
    Place(foe, 10.0f);
    Seconds(1.0f);
    EXPECT_TRUE(Numbers().empty()) << "a falling count is silent";
    // The stored count still follows the foe out of reach, down from 1 to 0; only the banner is
    // held back.
    EXPECT_FLOAT_EQ(counter->m_BuffValue, 0.0f);
}

}  // namespace
