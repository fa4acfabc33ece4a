/*
 * Checks how the buffs a unit carries decide what it may do and which debuffs, heals and skills
 * reach it. The fixture installs one table of buff rows and a full-health hero before each test;
 * the tests apply rows by id and compare the answers of the unit's ability object. Some of these
 * questions change state: refusing a debuff can restart a clock, stun the attacker or cost it HP,
 * and refusing a heal can hurt the unit. Table-driven tests therefore build a new unit per case,
 * while the sequential ones depend on the order of their steps. The last test covers the kind set
 * on its own.
 */
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffTypeSet.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/Random.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/client/battle/ability/BuffUnitFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using bufftest::BuffKind;
using T = NBuffType;

// Buff rows by what they do to a unit; units are heroes 1001 of the unit rows (1100 HP) at full HP.
class EnableStatesTest : public bufftest::BuffUnitTest {
protected:
    // Row ids count up from 3001, so kStarNest is 3002 and kRevive 3025. Inserting a name shifts
    // the ids after it, which is harmless while rows are addressed by name. None of them is 0,
    // which leaves 0 free to mean "no buff" in the heal test.
    enum Kind : int {
        kStun = 3001,  // cleanable crowd control
        kStarNest,     // holds its unit once acting at three levels
        kHuntingSpot,  // no move orders
        kPolymorph,    // no skills, no base attack
        kSpiderWeb,    // hides its unit while acting
        kDivinity,     // keeps an ally alive
        kShell,        // armour-piercing shell
        kIceBarrier,   // turns projectiles back
        kBossMarker,   // ignores base attacks' on-hit effects and hard crowd control
        kImmuneCC,
        kImmuneStun,
        kBlackShield,  // shield rule
        kAirbone,      // not cleanable
        // Shares the kind T::Stun with kStun and differs in its flags, so a lookup by kind cannot
        // tell the two apart.
        kHardStun,     // a stun that is neither cleanable nor soft
        kSlow,         // cleanable once acting
        kBleed,
        kAwImmuneBleed,
        kAwImmuneSlow,
        kIgnoreDebuff,  // blocks one debuff every 5 s
        kRequiem,
        kHaemostasis,  // 40 %
        kDragonflame,
        kReflect,  // 50 % of the AP back, at most 30
        kDrunken,  // no commands, fights for the other side
        kRevive,
    };

    // The order matters: the base fixture comes first, then the buff and unit rows, and the hero
    // last, because its card refers to unit row 1001.
    void SetUp() override {
        BuffUnitTest::SetUp();
        // Fields are positional. After id and kind come the two cleansing flags: cleanable as such
        // (kStun) and cleanable once acting (kSlow). Rows that need a later field spell out the
        // ones before it, as kReflect does to give 50 percent and its cap of 30, or kIgnoreDebuff
        // to reach its 5 second cool-down.
        SetBuffRows({
            {kStun, T::Stun, true},
            {kStarNest, T::StarNest},
            {kHuntingSpot, T::HuntingSpot},
            {kPolymorph, T::Polymorph},
            {kSpiderWeb, T::SpiderWeb},
            {kDivinity, T::DivinityProtect},
            {kShell, T::ArmorPiercingShell},
            {kIceBarrier, T::IceBarrier},
            {kBossMarker, T::MobBossMarker},
            {kImmuneCC, T::ImmuneCC},
            {kImmuneStun, T::ImmuneStun},
            {kBlackShield, T::BlackShield},
            {kAirbone, T::Airbone},
            {kHardStun, T::Stun, false, false, NBuffUse::Duration, 0.0f, 0.0f, 0, true},
            {kSlow, T::Slow, false, true},
            {kBleed, T::Bleed},
            {kAwImmuneBleed, T::AwImmuneBleed},
            {kAwImmuneSlow, T::AwImmuneSlow},
            {kIgnoreDebuff, T::IS_IgnoreDebuff, false, false, NBuffUse::Duration, 0.0f, 0.0f, 0, false, 0.0f,
             5.0f},
            {kRequiem, T::Requiem},
            {kHaemostasis, T::HighHaemostasis, false, false, NBuffUse::Duration, 0.0f, 40.0f},
            {kDragonflame, T::Dragonflame},
            {kReflect, T::Devil_Reflect, false, false, NBuffUse::Duration, 0.0f, 50.0f, 0, false, 30.0f},
            {kDrunken, T::Drunken},
            {kRevive, T::Revive},
        });
        testsupport::SetUnitRows(*m_Data);
        m_Unit = MakeHero("Unit", NTeamFlag::User);
    }
    // Builds a unit on the given team with card 1001 and fills its HP, so HP differences in the
    // tests start from a known 1100.
    Unit MakeHero(const char* name, NTeamFlag team) {
        Unit unit = MakeUnit(name, team);
        unit.player->SetCardInst(std::make_shared<NCardInstance>(1001));
        // Must follow SetCardInst: the maximum read here comes from the card's unit row.
        unit.ability->SetHp(unit.ability->GetTotalLifeMax());
        return unit;
    }
    // Asks whether the debuff would land. A true answer does not put the debuff on the unit, but a
    // false one can have side effects, such as a reflected stun on the attacker. Without an
    // attacker there is no one to reflect to, and apDamage matters to the reflect test, where the
    // attacker pays part of it.
    bool DebuffLands(const Unit& unit, int row, bool active, NPlayer* attacker = nullptr, int apDamage = 0) {
        return unit.ability->GetDeBuffEnableState(attacker, active, Row(row), nullptr, false, 0, apDamage,
                                                  false);
    }
    // Skills made here share the index 4001 and differ by type alone. The ability methods take a
    // raw pointer, so a caller has to hold the returned pointer for as long as it passes get().
    static std::shared_ptr<NSkillData> SkillRow(NSkillType type) {
        auto row = std::make_shared<NSkillData>();
        row->m_SkillIndex = 4001;
        row->m_SkillType = type;
        return row;
    }

    // Rebuilt for each test by SetUp, so buffs applied to it add up within a test but do not reach
    // the next one.
    Unit m_Unit;
};

TEST_F(EnableStatesTest, EachBuffAnswersByItsKindAndActivation) {
    // Names the question a case puts to the unit; the switch below maps each value to one call. A
    // new value needs its own branch there, or the answer stays at its initial false and a case
    // expecting false would pass without asking anything.
    enum class Ask {
        Act,
        Move,
        MoveCommand,
        Command,
        Skill,
        Base,
        Target,
        Team,
        Rotate,
        OnHitBase,
        OnHitOther
    };
    struct Case {
        const char* name;
        int row;
        bool active;
        // Level given to the applied buff. It matters for the star nest, which lets its unit act
        // at 2 and holds it at 3, and then only while active.
        int overlap;
        Ask ask;
        bool answer;
    };
    // Pairs of rows differ in one input to pin down which one decides: the same stun stops moving
    // while inactive and lets the unit move once active, yet stops acting in both states.
    const Case cases[] = {
        {"an inactive stun stops acting", kStun, false, 0, Ask::Act, false},
        {"an inactive stun stops moving", kStun, false, 0, Ask::Move, false},
        {"an active stun still stops acting", kStun, true, 0, Ask::Act, false},
        {"an active stun lets the unit move", kStun, true, 0, Ask::Move, true},
        {"a stun leaves commands", kStun, false, 0, Ask::Command, true},
        {"an active star nest of two levels", kStarNest, true, 2, Ask::Act, true},
        {"an active star nest of three levels", kStarNest, true, 3, Ask::Move, false},
        {"an inactive star nest of three levels", kStarNest, false, 3, Ask::Act, true},
        {"a hunting spot refuses move orders", kHuntingSpot, false, 0, Ask::MoveCommand, false},
        {"a polymorph stops skills", kPolymorph, false, 0, Ask::Skill, false},
        {"a polymorph stops the base attack", kPolymorph, false, 0, Ask::Base, false},
        {"an active spider web hides", kSpiderWeb, true, 0, Ask::Target, false},
        {"an inactive spider web does not", kSpiderWeb, false, 0, Ask::Target, true},
        {"a drunk takes no command", kDrunken, false, 0, Ask::Command, false},
        {"a drunk fights for the other side", kDrunken, false, 0, Ask::Team, false},
        {"a stun lets the unit turn", kStun, false, 0, Ask::Rotate, true},
        {"a boss ignores base attacks' on-hit effects", kBossMarker, false, 0, Ask::OnHitBase, false},
        {"a boss takes other skills' on-hit effects", kBossMarker, false, 0, Ask::OnHitOther, true},
    };
    const std::shared_ptr<NSkillData> base = SkillRow(NSkillType::Base);
    const std::shared_ptr<NSkillData> use = SkillRow(NSkillType::Use);
    for (const Case& c : cases) {
        // A new unit per case keeps the buff under test the only one applied.
        Unit unit = MakeHero(c.name, NTeamFlag::User);
        Apply(unit, c.row, c.active)->SetOverlapCount(c.overlap);
        // The const reference shows that these questions are const methods, unlike the debuff and
        // heal questions further down, which may alter the unit.
        const NAbilityBase& a = *unit.ability;
        bool answer = false;
        switch (c.ask) {
            case Ask::Act:
                answer = a.GetEnableState(T::None);
                break;
            case Ask::Move:
                answer = a.GetMoveEnableState();
                break;
            case Ask::MoveCommand:
                answer = a.GetMoveCommandEnableState();
                break;
            case Ask::Command:
                answer = a.GetCommandEnableState(use.get());
                break;
            case Ask::Skill:
                answer = a.GetSkillEnableState();
                break;
            case Ask::Base:
                answer = a.GetBaseEnableState();
                break;
            case Ask::Target:
                answer = a.GetTargetEnableState();
                break;
            case Ask::Team:
                answer = a.GetTeamEnableState();
                break;
            case Ask::Rotate:
                answer = a.GetRotateEnableState();
                break;
            case Ask::OnHitBase:
                answer = a.GetOnHitEnableState(base.get());
                break;
            case Ask::OnHitOther:
                answer = a.GetOnHitEnableState(use.get());
                break;
        }
        EXPECT_EQ(answer, c.answer) << c.name;
    }
}

// Covers conditions that come from the unit rather than a buff. The steps build on one another:
// the stun, the control lock and the target lock stay on while the later questions are asked.
TEST_F(EnableStatesTest, UnitLevelConditionsJoinTheBuffs) {
    Apply(m_Unit, kStun);
    // The argument names a kind to leave out of the check. The stun is the only buff here, so
    // excepting it leaves nothing that stops the unit; with T::None the same stun would answer
    // false.
    EXPECT_TRUE(m_Unit.ability->GetEnableState(T::Stun)) << "the excepted kind does not count";
    EXPECT_TRUE(m_Unit.ability->GetMoveCommandEnableState());
    // The control lock turns both command answers to false, where the stun alone had left the move
    // order allowed. Targeting is not affected until the target lock is set as well.
    m_Unit.ai->SetLockControl(true);
    EXPECT_FALSE(m_Unit.ability->GetMoveCommandEnableState());
    EXPECT_FALSE(m_Unit.ability->GetCommandEnableState(nullptr));
    EXPECT_TRUE(m_Unit.ability->GetTargetEnableState());
    m_Unit.ability->SetForceTargetLock(true);
    EXPECT_FALSE(m_Unit.ability->GetTargetEnableState());

    const std::shared_ptr<NSkillData> use = SkillRow(NSkillType::Use);
    EXPECT_EQ(m_Unit.ability->GetHitCountProj(use.get()), 0);
    // One shell is inactive and one active, and both count: 999 hits each make 1998. Without a
    // skill the count is 0 even with the shells on.
    Apply(m_Unit, kShell);
    Apply(m_Unit, kShell, true);
    EXPECT_EQ(m_Unit.ability->GetHitCountProj(use.get()), 1998);
    EXPECT_EQ(m_Unit.ability->GetHitCountProj(nullptr), 0);
    EXPECT_FALSE(m_Unit.ability->GetReflectionProjEnableState());
    Apply(m_Unit, kIceBarrier);
    EXPECT_TRUE(m_Unit.ability->GetReflectionProjEnableState());
}

// The same protection is cast by an ally, an enemy and no one. The caster's team decides, so a
// missing caster gives no protection and the unit may die.
TEST_F(EnableStatesTest, OnlyAnAllysProtectionKeepsTheUnitAlive) {
    Unit ally = MakeHero("Ally", NTeamFlag::User);
    Unit enemy = MakeHero("Enemy", NTeamFlag::Enemy);
    struct Case {
        const char* name;
        NPlayer* caster;
        bool mayDie;
    };
    const Case cases[] = {
        {"ally", ally.player, false}, {"enemy", enemy.player, true}, {"no caster", nullptr, true}};
    for (const Case& c : cases) {
        Unit unit = MakeHero(c.name, NTeamFlag::User);
        Apply(unit, kDivinity, false, c.caster);
        EXPECT_EQ(unit.ability->GetDeathEnableState(), c.mayDie) << c.name;
    }
}

TEST_F(EnableStatesTest, ImmunitiesAndShieldsBlockDebuffsByTheirRules) {
    struct Case {
        const char* name;
        // The buff already on the unit, followed by the debuff that tries to land; each has its
        // own active flag because the rules look at both.
        int carried;
        bool carriedActive;
        int debuff;
        bool debuffActive;
        bool lands;
    };
    // The shield rows show how the flags pair up. An inactive shield stops the inactive kStun,
    // which is cleanable as such; an active shield stops the active kSlow, which is cleanable once
    // acting, but lets the inactive kStun through. The immunity to crowd control stops kAirbone
    // although it is not cleanable, while kHardStun gets past it.
    const Case cases[] = {
        {"immune to crowd control: a cleanable stun", kImmuneCC, false, kStun, false, false},
        {"immune to crowd control: airborne, never cleanable", kImmuneCC, false, kAirbone, false, false},
        {"immune to crowd control: a stun that cannot be cleansed", kImmuneCC, false, kHardStun, false, true},
        {"immune to stuns: any stun", kImmuneStun, false, kHardStun, false, false},
        {"immune to stuns: a slow", kImmuneStun, false, kSlow, true, true},
        {"a shield: a cleanable debuff", kBlackShield, false, kStun, false, false},
        {"a shield: an acting debuff cleanable while acting", kBlackShield, true, kSlow, true, false},
        {"an acting shield: an inactive cleanable debuff", kBlackShield, true, kStun, false, true},
        {"a boss: hard crowd control", kBossMarker, false, kHardStun, false, false},
        {"a boss: a soft stun", kBossMarker, false, kStun, false, true},
    };
    for (const Case& c : cases) {
        Unit unit = MakeHero(c.name, NTeamFlag::User);
        Apply(unit, c.carried, c.carriedActive);
        EXPECT_EQ(DebuffLands(unit, c.debuff, c.debuffActive), c.lands) << c.name;
    }
    EXPECT_TRUE(DebuffLands(m_Unit, kStun, false)) << "a unit without buffs takes any debuff";
    // A null buff row is accepted as well and answers true, so there is nothing to refuse.
    EXPECT_TRUE(m_Unit.ability->GetDeBuffEnableState(nullptr, false, nullptr, nullptr, false, 0, 0, false));
}

TEST_F(EnableStatesTest, AwakenedImmunitiesRollTheirFoldedChanceOncePerTest) {
    // The shared generator is seeded; the test draws exactly as often as the immunity does.
    const std::uint32_t seed = 20261227;
    struct Case {
        const char* name;
        int carried;
        float chance;  // percentage points, folded over the unit's buffs of that kind
        int debuff;
        bool active;
        bool lands;
    };
    // Every case must use up one roll, including those whose result is certain: a chance of 100 or
    // 0, and a debuff of a kind the immunity does not cover.
    const Case cases[] = {
        {"sure: an inactive bleed", kAwImmuneBleed, 100.0f, kBleed, false, false},
        {"sure: a slow is another kind", kAwImmuneBleed, 100.0f, kSlow, false, true},
        {"never", kAwImmuneBleed, 0.0f, kBleed, false, true},
        {"two slow immunities, one roll", kAwImmuneSlow, 100.0f, kSlow, false, false},
        {"a slow applied active is not in the inactive column", kAwImmuneSlow, 100.0f, kSlow, true, true},
    };
    for (const Case& c : cases) {
        Unit unit = MakeHero(c.name, NTeamFlag::User);
        Apply(unit, c.carried);
        Apply(unit, c.carried);
        // Overwrites the folded value for the kind, so the two buffs applied above share one
        // chance instead of bringing one each.
        unit.ability->m_BuffValues[Row(c.carried)->GetBuffType()] = c.chance;
        eng::Random::InitState(seed);
        EXPECT_EQ(DebuffLands(unit, c.debuff, c.active), c.lands) << c.name;
        // The next number shows how far the generator has moved. After reseeding, one TestChance
        // has to leave it at the same place; no roll or a second one would leave it elsewhere and
        // give a different number.
        const std::uint32_t after = eng::Random::NextUInt();
        eng::Random::InitState(seed);
        NUtil::TestChance(0.5f);
        EXPECT_EQ(after, eng::Random::NextUInt()) << c.name << ": not one roll";
    }
    // At even odds the outcome follows the seeded draw.
    Unit unit = MakeHero("even", NTeamFlag::User);
    Apply(unit, kAwImmuneBleed);
    // The table holds percentage points while TestChance takes a fraction, so 50 here matches 0.5
    // below.
    unit.ability->m_BuffValues[T::AwImmuneBleed] = 50.0f;
    for (std::uint32_t s = 1; s <= 8; ++s) {
        // Seeding twice with the same value gives the expectation and the immunity the same draw.
        // A successful roll means the debuff is blocked, hence the negation.
        eng::Random::InitState(s);
        const bool blocked = NUtil::TestChance(0.5f);
        eng::Random::InitState(s);
        EXPECT_EQ(DebuffLands(unit, kBleed, false), !blocked) << "seed " << s;
    }
}

TEST_F(EnableStatesTest, TheDebuffIgnorerBlocksOnceEveryCoolDown) {
    std::shared_ptr<NBuffInstance> ignorer = Apply(m_Unit, kIgnoreDebuff);
    EXPECT_TRUE(DebuffLands(m_Unit, kStun, false)) << "its clock has not reached the 5 s cool-down";
    // Exactly 5 seconds is enough. The block sets the clock back to 0, which is why the next stun
    // lands again at once.
    ignorer->SetProcTimeSec(5.0f);
    EXPECT_FALSE(DebuffLands(m_Unit, kHardStun, false)) << "whatever the debuff's flags";
    EXPECT_EQ(ignorer->ProcTimeSec(), 0.0f);
    EXPECT_TRUE(DebuffLands(m_Unit, kStun, false));
}

TEST_F(EnableStatesTest, SomeBuffsRefuseHealsAndSomeTurnThemIntoDamage) {
    struct Case {
        const char* name;
        int row;
        bool active;
        bool healed;
        // A refused heal and one turned into damage both answer false, so the HP lost tells them
        // apart. Of a 250 heal, the requiem takes all 250 and the active haemostasis 40 percent,
        // which is 100.
        std::int64_t hpLost;
    };
    const Case cases[] = {
        {"no buff", 0, false, true, 0},
        {"an inactive dragon flame", kDragonflame, false, true, 0},
        {"an active dragon flame", kDragonflame, true, false, 0},
        {"a requiem turns the heal into damage", kRequiem, false, false, 250},
        {"an active haemostasis hurts by its percent", kHaemostasis, true, false, 100},
        {"an inactive haemostasis only refuses", kHaemostasis, false, false, 0},
    };
    for (const Case& c : cases) {
        Unit unit = MakeHero(c.name, NTeamFlag::User);
        if (c.row != 0) {
            Apply(unit, c.row, c.active);
        }
        const std::int64_t before = unit.ability->Hp();
        EXPECT_EQ(unit.ability->GetRecoverEnableState(250), c.healed) << c.name;
        EXPECT_EQ(before - unit.ability->Hp(), c.hpLost) << c.name;
    }
}

TEST_F(EnableStatesTest, AReflectedDebuffLandsOnTheAttackerWhoPaysPartOfTheDamage) {
    Unit attacker = MakeHero("Attacker", NTeamFlag::Enemy);
    Apply(m_Unit, kReflect, true);
    const std::int64_t hp = attacker.ability->Hp();
    // The question itself carries out the reflection: the stun goes to the attacker with this unit
    // as its caster, and the attacker loses HP. Half of 100 is 50, which the row's cap cuts to 30.
    EXPECT_FALSE(DebuffLands(m_Unit, kStun, false, attacker.player, 100));
    EXPECT_EQ(m_Unit.ability->FindBuffInst(T::Stun, false), nullptr);
    const std::shared_ptr<NBuffInstance> returned = attacker.ability->FindBuffInst(T::Stun, false);
    ASSERT_NE(returned, nullptr);
    EXPECT_EQ(returned->CastPlayer(), m_Unit.player);
    EXPECT_EQ(hp - attacker.ability->Hp(), 30) << "half of 100 AP, capped at 30";

    // A debuff that could not be cleansed is not turned back.
    EXPECT_TRUE(DebuffLands(m_Unit, kHardStun, false, attacker.player, 100));

    // An attacker immune to it takes it neither: the debuff lands on no one.
    Unit immune = MakeHero("Immune", NTeamFlag::Enemy);
    Apply(immune, kImmuneCC);
    EXPECT_FALSE(DebuffLands(m_Unit, kStun, false, immune.player, 0));
    EXPECT_EQ(immune.ability->FindBuffInst(T::Stun, false), nullptr);
    // The hard stun accepted above is of the same kind, so this also confirms that a true answer
    // adds no debuff to the unit.
    EXPECT_EQ(m_Unit.ability->FindBuffInst(T::Stun, false), nullptr);
}

TEST_F(EnableStatesTest, AnIdleReflectorSpendsItsSkillToAct) {
    Unit attacker = MakeHero("Attacker", NTeamFlag::Enemy);
    auto skill = std::make_shared<NSkillInstance>(SkillRow(NSkillType::Use));
    // Added directly instead of through Apply so that the inactive reflect carries a skill, which
    // it has to use before it can act.
    m_Unit.ability->AddBuffInstance(m_Unit.player, nullptr, Row(kReflect), skill, nullptr, {}, false, false);
    // While the skill is cooling down the reflect stays inactive and the stun lands. Once
    // permission is granted below, the same question activates the reflect and turns the stun
    // back.
    m_Unit.ai->m_Permission = NSkillPermission::SkillPermission_Cool;
    EXPECT_TRUE(DebuffLands(m_Unit, kStun, false, attacker.player));
    EXPECT_EQ(m_Unit.ability->FindBuffInst(T::Devil_Reflect, true), nullptr);

    m_Unit.ai->m_Permission = NSkillPermission::SkillPermission_Success;
    EXPECT_FALSE(DebuffLands(m_Unit, kStun, false, attacker.player));
    const std::shared_ptr<NBuffInstance> acting = m_Unit.ability->FindBuffInst(T::Devil_Reflect, true);
    ASSERT_NE(acting, nullptr);
    EXPECT_EQ(acting->BySkillInst(), skill);
    EXPECT_NE(attacker.ability->FindBuffInst(T::Stun, false), nullptr);
    // One request for permission per debuff, the refused one included.
    EXPECT_EQ(m_Unit.ai->m_Asked, 2);
}

TEST_F(EnableStatesTest, ASkillReachesALivingUnitOrARevivedOneWhileTheFightRuns) {
    auto revive = std::make_shared<NSkillData>();
    revive->m_SkillIndex = 4002;
    // Points to the row of kind T::Revive, which lets this skill reach a unit that is out of
    // action where an ordinary one is refused.
    revive->m_TarBuffDataId = kRevive;
    const std::shared_ptr<NSkillData> use = SkillRow(NSkillType::Use);
    EXPECT_FALSE(m_Unit.ability->GetApplySkillEnableState(nullptr, nullptr));
    EXPECT_TRUE(m_Unit.ability->GetApplySkillEnableState(nullptr, use.get()));
    m_Unit.player->m_PlayerState = NPlayer::NPlayerState::Disable;
    EXPECT_FALSE(m_Unit.ability->GetApplySkillEnableState(nullptr, use.get()));
    EXPECT_TRUE(m_Unit.ability->GetApplySkillEnableState(nullptr, revive.get()));

    // The unit is still disabled here, so the revive skill is the one that could reach it, and the
    // game state alone changes the answer: refused while waiting after a clear, allowed once
    // battle begins.
    NGameManager* battle = eng::SceneObject::Create("NGameManager")->AddComponent<NGameManager>();
    battle->m_GameState = NGameState::NGameState_GameClearWait;
    EXPECT_FALSE(m_Unit.ability->GetApplySkillEnableState(nullptr, revive.get()));
    battle->m_GameState = NGameState::NGameState_BattleBegin;
    EXPECT_TRUE(m_Unit.ability->GetApplySkillEnableState(nullptr, revive.get()));
}

// The kind sets the enable answers ask hold exactly the kinds they were made of, at the first and last kinds
// and on both sides of every word boundary of their bits, and nothing outside the kinds.
TEST_F(EnableStatesTest, AKindSetHoldsExactlyItsKinds) {
    const auto kind = [](int value) { return static_cast<NBuffType>(value); };
    const int last = static_cast<int>(T::Max);
    // Must list the same kinds as the set below. The pairs 63 and 64, 127 and 128 sit on either
    // side of a 64-bit word's edge, so a wrong shift or word index would show up as a missing or
    // an extra kind. T::Max is a member too, so the set needs room for that value itself and not
    // just for those below it.
    const std::vector<NBuffType> members = {kind(1),   kind(63), kind(64),       kind(127),
                                            kind(128), T::Stun,  kind(last - 1), T::Max};
    NBuffTypeSet set{kind(1), kind(63), kind(64), kind(127), kind(128), T::Stun, kind(last - 1), T::Max};
    for (int value = 0; value <= last; ++value) {
        const bool listed = std::find(members.begin(), members.end(), kind(value)) != members.end();
        EXPECT_EQ(set.Contains(kind(value)), listed) << "kind " << value;
    }
    // Values just outside the range must answer false, so Contains has to check its bounds before
    // it picks a word.
    EXPECT_FALSE(set.Contains(kind(-1)));
    EXPECT_FALSE(set.Contains(kind(last + 1)));
}

}  // namespace
