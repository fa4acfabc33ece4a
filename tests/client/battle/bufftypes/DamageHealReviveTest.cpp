// The begins of the damage, heal, revive and drain kinds: what each does to life, mana and the units
// around, and the volleys the drains send.
#include "tests/client/battle/bufftypes/HealDrainFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using buffs::BuffRow;

// Each case declares rows, commits them, sets up life and mana and then casts; the effects under
// test come from the kind's begin, so they are checked right after Cast. Only the two volley
// cases, SoulSteal and BloodDrain, run frames, since their projectiles leave over time.
class DamageHealReviveTest : public bufftypes::HealDrainTest {};

// HP is 64-bit and a hit's parts are 32-bit: a life past 2^31 is dealt as the largest part, never as a
// wrapped negative part that would heal.
TEST_F(DamageHealReviveTest, OnceBladeFellsWithTheTargetsWholeLifeHeldAtTheLargestHit) {
    // The life field is the unit's maximum and hp is what it has when the blade lands.
    struct Case {
        const char* what;
        float persent;
        std::int64_t life;
        std::int64_t hp;
        std::int64_t hpAfter;
        bool banner;
    };
    // This is 2147483647, so a carrier with 3000000000 hp is left with 852516353. A damage of
    // 3000000000 squeezed into 32 bits would come out negative.
    constexpr std::int64_t kLargestHit = std::numeric_limits<int>::max();
    // The chance is either 100 or 0, so no case depends on a random roll.
    const Case cases[] = {
        {"a sure chance fells", 100.0f, 1000, 500, 0, true},
        {"no chance does nothing", 0.0f, 1000, 500, 500, false},
        {"a life past 2^31 takes the largest hit", 100.0f, 4000000000, 3000000000, 3000000000 - kLargestHit,
         true},
    };
    int id = 0;
    for (const Case& c : cases) {
        Kind(++id, NBuffType::OnceBlade, c.persent);
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBanners();
        NPlayer* caster = Unit(NTeamFlag::User);
        NPlayer* carrier = Unit(NTeamFlag::Enemy, c.life);
        Life(carrier).SetHp(c.hp);
        ASSERT_TRUE(Cast(carrier, ++id, false, caster, carrier));
        EXPECT_EQ(carrier->m_Ability->Hp(), c.hpAfter);
        EXPECT_EQ(Banners(),
                  c.banner ? std::vector<std::string>{"DeBuff_OnceBlade"} : std::vector<std::string>{});
    }
}

TEST_F(DamageHealReviveTest, SoulStealSharesTheCarriersLifeAmongEveryUnitOfTheOtherSide) {
    Kind(1, NBuffType::SoulSteal);
    Commit();
    NPlayer* caster = Unit(NTeamFlag::User, 1000, 1000);
    Unit(NTeamFlag::User);
    Unit(NTeamFlag::User);
    // The fallen ally still counts as a sharer: 300 life split by four gives 75 each, while
    // leaving it out would give 100.
    Unit(NTeamFlag::User)->m_PlayerState = NPlayer::NPlayerState::Disable;
    NPlayer* carrier = Unit(NTeamFlag::Enemy);
    // A second unit on the carrier's side would make it five shots of 60 if both sides were
    // counted.
    Unit(NTeamFlag::Enemy);
    Life(carrier).SetHp(300);
    ASSERT_TRUE(Cast(carrier, 1, false, caster, carrier));
    EXPECT_EQ(Shots().size(), 1u) << "the first projectile leaves at once";
    // One projectile has left by now; the frames give the other three time to follow.
    eng::testing::RunFrames(60);
    const std::vector<NProjectile*> shots = Shots();
    ASSERT_EQ(shots.size(), 4u) << "the caster, two allies and a fallen one: the carrier's side is left out";
    for (NProjectile* shot : shots) {
        EXPECT_FLOAT_EQ(shot->m_BuffParam, 75.0f);
        EXPECT_EQ(shot->m_BuffType, NBuffType::SoulSteal);
    }
    EXPECT_EQ(carrier->m_Ability->Hp(), 0) << "75 taken per projectile, no more than it had";
}

TEST_F(DamageHealReviveTest, BloodDrainSendsAShareGrownByBloodSpreadAtTheCarriersTargets) {
    Kind(1, NBuffType::BloodDrain, 50.0f);
    Kind(2, NBuffType::BloodSpread, 20.0f);
    Commit();
    NPlayer* caster = Unit(NTeamFlag::User, 1000, 100);
    NPlayer* carrier = Unit(NTeamFlag::Enemy);
    // The drain takes its aims from this list, so two targets mean two projectiles, one of them at
    // the caster itself.
    carrier->m_Ai->m_TargetList = {eng::Ref<NPlayer>(Unit(NTeamFlag::User)), eng::Ref<NPlayer>(caster)};
    // BloodSpread has to be on the carrier before the drain is cast, because the drain's begin
    // works out the grown share.
    const std::shared_ptr<NBuffInstance> spread = Cast(carrier, 2, false, caster);
    ASSERT_TRUE(spread);
    // The overlap count leaves out the first application, so a count of 1 stands for two stacks.
    spread->SetOverlapCount(1);
    ASSERT_TRUE(Cast(carrier, 1, false, caster, carrier));
    eng::testing::RunFrames(60);
    const std::vector<NProjectile*> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    // 50 % of 100, grown by 1 + 20 % x 2 stacks.
    EXPECT_FLOAT_EQ(shots[0]->m_BuffParam, 70.0f);
    EXPECT_EQ(carrier->m_Ability->Hp(), 1000) << "a drain of the targets costs the carrier nothing";
}

TEST_F(DamageHealReviveTest, ASecondReviveGivesAPercentOfTheMaximaAndTheFirstGivesThemAll) {
    Kind(1, NBuffType::Revive, 40.0f);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User);
    struct Step {
        const char* what;
        bool fallen;
        std::int64_t hp;
        int mana;
        std::int16_t revives;
    };
    // The steps run in order on one carrier, whose revive count carries over. The second revive
    // gives 40 % of 1000 life and of 100 mana, and filling up a standing unit does not count as a
    // revive.
    const Step steps[] = {
        {"a standing unit is filled up", false, 1000, 100, 0},
        {"the first revive", true, 1000, 100, 1},
        {"the second revive", true, 400, 40, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Life and mana start nearly empty, so a step that filled nothing would not pass by
        // chance.
        Life(carrier).SetHp(10);
        Life(carrier).SetMana(5);
        if (step.fallen) {
            // A fallen unit is both disabled and hidden; the revive has to undo the two together.
            carrier->SetPlayerState(NPlayer::NPlayerState::Disable);
            carrier->SetRenderModel(false, false);
        }
        ASSERT_TRUE(Cast(carrier, 1, false, carrier, carrier));
        EXPECT_EQ(carrier->m_PlayerState, NPlayer::NPlayerState::Enable);
        EXPECT_TRUE(carrier->RenderModel());
        EXPECT_EQ(carrier->m_Ability->Hp(), step.hp);
        EXPECT_EQ(carrier->m_Ability->Mana(), step.mana);
        EXPECT_EQ(carrier->m_ReviveCount, step.revives);
        // The last revive is cleared off the carrier so that the next step's cast begins on a unit
        // without it.
        carrier->m_Ability->ClearBuffInstALL();
        carrier->m_Ability->FlushBuffInst();
    }
}

TEST_F(DamageHealReviveTest, ThisIsDreamRaisesTheFallenOfTheSideAndHealsTheRest) {
    Kind(1, NBuffType::ThisIsDream, 30.0f, 0.0f, 10.0f);
    Commit();
    NPlayer* carrier = Unit(NTeamFlag::User);
    NPlayer* hurt = Unit(NTeamFlag::User);
    NPlayer* fallen = Unit(NTeamFlag::User);
    NPlayer* enemy = Unit(NTeamFlag::Enemy);
    Life(hurt).SetHp(100);
    // The enemy is hurt as well, since a heal on a unit with full life would not be seen.
    Life(enemy).SetHp(100);
    fallen->SetPlayerState(NPlayer::NPlayerState::Disable);
    // One revive already on record makes this a later one, worth 10 % of 1000. A first revive
    // would fill the unit and hide the condition's share.
    fallen->m_ReviveCount = 1;
    ASSERT_TRUE(Cast(carrier, 1, false, carrier));
    EXPECT_EQ(hurt->m_Ability->Hp(), 400) << "30 % of the maximum more";
    EXPECT_EQ(fallen->m_PlayerState, NPlayer::NPlayerState::Enable);
    EXPECT_EQ(fallen->m_Ability->Hp(), 100) << "a later revive gives the condition's 10 %";
    EXPECT_EQ(fallen->m_ReviveCount, 2);
    EXPECT_EQ(enemy->m_Ability->Hp(), 100) << "the other side is untouched";
}

TEST_F(DamageHealReviveTest, KarmaOfFormerLifeForcesTheWavesShareCappedAtTheMaximum) {
    struct Case {
        const char* what;
        std::int64_t waveDamage;
        int forced;  // -1: the skill is not asked
        const char* banner;
    };
    // The row takes 10 % of the wave's damage: 9 gives 0.9, which is below 1 and does nothing, 400
    // gives 40, and 100000 gives 10000, which is cut to the row's maximum of 250.
    const Case cases[] = {
        {"a share below 1 does nothing", 9, -1, nullptr},
        {"a share below the maximum", 400, 40, "DeBuff_KarmaOfFormerLife"},
        {"a share held at the maximum", 100000, 250, "DeBuff_KarmaOfFormerLife"},
    };
    // The maximum is set on the row that Kind returns, before Commit.
    Kind(1, NBuffType::KarmaOfFormerLife, 10.0f).m_BuffMaxValue = 250.0f;
    Commit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBanners();
        auto* caster = Unit(NTeamFlag::User, 1000, 30);
        NPlayer* carrier = Unit(NTeamFlag::Enemy);
        m_Deck->m_WaveTotalDamage = c.waveDamage;
        ASSERT_TRUE(Cast(carrier, 1, false, caster, carrier));
        EXPECT_EQ(caster->m_Forced, c.forced);
        // The unit's skill deals its own 30 whatever damage is forced, so the life lost shows that
        // a hit was dealt, and m_Forced shows the size that was asked for.
        EXPECT_EQ(carrier->m_Ability->Hp(), c.forced < 0 ? 1000 : 970) << "the skill's hit is dealt";
        EXPECT_EQ(Banners(), c.banner ? std::vector<std::string>{c.banner} : std::vector<std::string>{});
    }
}

TEST_F(DamageHealReviveTest, StarBlessingCostsTheCasterOnlyWhenItCanPayAndNeverBlessesItself) {
    Kind(1, NBuffType::StarBlessing, 30.0f);
    Commit();
    struct Case {
        const char* what;
        std::int64_t casterHp;
        bool self;
        std::int64_t casterHpAfter;
        std::size_t shots;
    };
    // The price is 300. A caster with exactly 300 hp is refused, since paying would leave it with
    // none.
    const Case cases[] = {
        {"pays 30 % of its maximum and blesses", 1000, false, 700, 1},
        {"cannot pay: nothing", 300, false, 300, 0},
        {"on itself: nothing", 1000, true, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Projectiles left from the case before are removed, so the count below belongs to this
        // case alone.
        for (NProjectile* shot : Shots()) {
            eng::World::DestroyImmediate(&shot->Owner());
        }
        NPlayer* caster = Unit(NTeamFlag::User, 1000, 120);
        Life(caster).SetHp(c.casterHp);
        // In the last case the caster has full life and could pay, so the refusal comes only from
        // being its own target.
        NPlayer* carrier = c.self ? caster : Unit(NTeamFlag::User);
        ASSERT_TRUE(Cast(carrier, 1, false, caster, carrier));
        EXPECT_EQ(caster->m_Ability->Hp(), c.casterHpAfter);
        ASSERT_EQ(Shots().size(), c.shots);
        if (c.shots > 0) {
            // The shot carries the caster's 120, not the 300 life it paid.
            EXPECT_FLOAT_EQ(Shots()[0]->m_BuffParam, 120.0f);
            EXPECT_EQ(Shots()[0]->m_BuffType, NBuffType::StarBlessing);
        }
    }
}

TEST_F(DamageHealReviveTest, HeadButtAndGroundStrikePutTheirRowOnTheCarrierHidden) {
    Kind(1, NBuffType::HeadButt);
    // GroundStrike names its further row by id in its last number. HeadButt's row names none and
    // still brings row 10001.
    Kind(2, NBuffType::GroundStrike, 0.0f, 10002.0f);
    Row({.id = 10001, .type = NBuffType::Stun, .time = 5.0f});
    Row({.id = 10002, .type = NBuffType::Sleep, .time = 5.0f});
    Commit();
    struct Case {
        int row;
        NBuffType added;
        std::vector<std::string> banners;
    };
    // Only HeadButt shows a banner of its own; GroundStrike works silently.
    const Case cases[] = {{1, NBuffType::Stun, {"DeBuff_HeadButt"}}, {2, NBuffType::Sleep, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.added)));
        ClearBanners();
        NPlayer* caster = Unit(NTeamFlag::User);
        NPlayer* carrier = Unit(NTeamFlag::Enemy);
        ASSERT_TRUE(Cast(carrier, c.row, false, caster, carrier));
        const std::shared_ptr<NBuffInstance> added = carrier->m_Ability->FindBuffInst(c.added, false);
        ASSERT_TRUE(added);
        EXPECT_TRUE(added->m_HideBuffIcon);
        EXPECT_EQ(added->TargetPlayer(), carrier);
        // The added row's own banner has no text here; only the kind's own is counted.
        std::vector<std::string> own;
        for (const std::string& text : Banners()) {
            if (text.find("HeadButt") != std::string::npos ||
                text.find("GroundStrike") != std::string::npos) {
                own.push_back(text);
            }
        }
        EXPECT_EQ(own, c.banners);
    }
}

// A row that names itself as its further row would begin inside its own begin without end.
TEST_F(DamageHealReviveTest, AFurtherRowLeadingBackToItselfIsCutAndSaid) {
    Kind(3, NBuffType::GroundStrike, 0.0f, 3.0f);
    Commit();
    // The capture has to exist before the cast, because the warning is written while the buff
    // begins.
    eng::testing::LogCapture log;
    NPlayer* carrier = Unit(NTeamFlag::Enemy);
    ASSERT_TRUE(Cast(carrier, 3, false, Unit(NTeamFlag::User), carrier));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Buff row 3 leads back to itself"));
    // The bound matters here, not the exact number: a few nested copies may be made before the
    // chain is cut.
    EXPECT_LE(carrier->m_Ability->BuffInstList().size(), 5u);
}

TEST_F(DamageHealReviveTest, ReloadRefillsTheManaOfTheCastersStandingSideThenGoes) {
    Kind(1, NBuffType::Reload, 30.0f);
    Commit();
    NPlayer* caster = Unit(NTeamFlag::User);
    NPlayer* ally = Unit(NTeamFlag::User);
    NPlayer* fallen = Unit(NTeamFlag::User);
    NPlayer* enemy = Unit(NTeamFlag::Enemy);
    for (NPlayer* unit : {caster, ally, fallen, enemy}) {
        Life(unit).SetMana(20);
    }
    // The fallen ally starts from the same 20 mana as the others, so its unchanged value comes
    // from its state alone.
    fallen->m_PlayerState = NPlayer::NPlayerState::Disable;

    const std::shared_ptr<NBuffInstance> buff = Cast(caster, 1, false, caster);
    ASSERT_TRUE(buff);
    // 20 mana grows by 30 to 50, for the caster as much as for its ally.
    EXPECT_EQ(ally->m_Ability->Mana(), 50);
    EXPECT_EQ(caster->m_Ability->Mana(), 50);
    EXPECT_EQ(fallen->m_Ability->Mana(), 20);
    EXPECT_EQ(enemy->m_Ability->Mana(), 20);
    // The refill happens once in the begin, after which the buff has nothing left to do and marks
    // itself for removal.
    EXPECT_TRUE(buff->ForceDelete());
}

}  // namespace
