// The death and kill hooks: revives, the death explosion, the mark's reward, kill counters, cool-down cuts
// and the zombie that changes sides.
#include "client/battle/buffhooks/NDeathKillHooks.h"
#include "tests/client/battle/buffhooks/EventHookFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace buffhooks {
namespace {

using Pair = std::pair<std::string, int>;
using DeathKillHooksTest = EventHookTest;

// Chooses the skill handed to the buff: None passes a null one, Ready the fixture's m_Skill,
// Refused a skill whose cost the fallen unit can't pay.
enum class Skill { None, Ready, Refused };

// A death with a buff of each kind on the fallen unit (999 life, 100 mana at most, 10 now), dealt by an
// enemy's lethal hit; a dry-run row raises the death walk inside a damage preview instead.
TEST_F(DeathKillHooksTest, EachDeathKindRevivesOrActsAsItsRowSays) {
    // The fields fall into three groups: persent and condition go into the row, working, count and
    // clock onto the buff instance, and hp, mana, consumed and popups are what must hold after the
    // death.
    struct Case {
        const char* what;
        NBuffType kind;
        bool active;
        Skill skill;
        float persent;
        float condition;
        float working;
        // Revives already made, held against the condition: with a condition of 2, a count of 0
        // still revives and a count of 2 does not.
        float count;
        // Seconds on the buff's clock against a cool of 5. IA_Revive acts at 5 and not at 4.9,
        // while Samsara, Imperishable and Devil_BloodWell revive at 1, so the cool does not hold
        // those back.
        float clock;
        bool dry;
        // Zero means the unit stays dead. The shares tell the roundings apart: 50 % of 999 is
        // 499.5, which Samsara makes 500 and IA_Revive 499; 33.3 % is 332.667, which Imperishable
        // makes 332.
        std::int64_t hp;
        int mana;
        // Only the Samsara that revives is used up; the other kinds stay on the unit after their
        // revive.
        bool consumed;
        std::vector<Pair> popups;
    };
    // clang-format off
    const Case cases[] = {
        {"Samsara: half of 999 rounds half to even, mana up to the rounded half", NBuffType::Samsara, false,
         Skill::Ready, 50.0f, 0, 0, 0, 1, false, 500, 50, true, {}},
        {"Samsara without a skill (equipment) never revives", NBuffType::Samsara, false, Skill::None, 50.0f, 0, 0, 0,
         1, false, 0, 10, false, {}},
        {"Samsara in a preview", NBuffType::Samsara, false, Skill::Ready, 50.0f, 0, 0, 0, 1, true, 0, 10, false, {}},
        {"Imperishable: life share truncated in double precision", NBuffType::Imperishable, false, Skill::Ready,
         33.3f, 0, 0, 0, 1, false, 332, 33, false, {}},
        {"Imperishable refused by the skill permission", NBuffType::Imperishable, false, Skill::Refused, 33.3f, 0, 0,
         0, 1, false, 0, 10, false, {}},
        {"IA_Revive with its cool passed", NBuffType::IA_Revive, false, Skill::None, 50.0f, 0, 0, 0, 5, false, 499,
         50, false, {}},
        {"IA_Revive still cooling", NBuffType::IA_Revive, false, Skill::None, 50.0f, 0, 0, 0, 4.9f, false, 0, 10,
         false, {}},
        {"Devil_BloodWell: stored blood as HP, full mana", NBuffType::Devil_BloodWell, false, Skill::Ready, 0, 2,
         321.7f, 0, 1, false, 321, 100, false, {{"Buff_Devil_BloodWell", 0}}},
        {"Devil_BloodWell has revived as often as its condition", NBuffType::Devil_BloodWell, false, Skill::Ready, 0,
         2, 321.7f, 2, 1, false, 0, 10, false, {}},
        {"Devil_BloodWell without stored blood", NBuffType::Devil_BloodWell, false, Skill::Ready, 0, 2, 0, 0, 1,
         false, 0, 10, false, {}},
        {"Devil_BloodWell refused", NBuffType::Devil_BloodWell, false, Skill::Refused, 0, 2, 321.7f, 0, 1, false, 0,
         10, false, {}},
    };
    // clang-format on
    auto refused = std::make_shared<NSkillData>();
    // 500 is above the unit's maximum of 100 mana, so no amount of mana it can hold would pay for
    // this skill.
    refused->m_SpendMp = 500;
    const auto refusedSkill = std::make_shared<NSkillInstance>(refused);
    std::set<NBuffType> covered;
    // Raised before each use, so each case gets a row of its own and id still names that row when
    // the buff is added further down.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NBuffTypeData& type = EventKind(++id, c.kind, c.persent, 0.0f, c.condition);
        type.m_BuffCool = 5.0f;
        Commit();
        NPlayer* attacker = Fighter(NTeamFlag::Enemy, 1000, 5000);
        NPlayer* fallen = Fighter(NTeamFlag::User, 999);
        // Ten of 100 leaves room both ways: a revive has to raise the mana, and a refused one has
        // to leave exactly 10.
        Life(fallen).SetMana(10);
        const auto skill = c.skill == Skill::Ready     ? m_Skill
                           : c.skill == Skill::Refused ? refusedSkill
                                                       : nullptr;
        // Calls the ability directly because Put would hand over m_Skill every time, and these
        // cases need a null or a refused skill too.
        auto buff = fallen->m_Ability->AddBuffInstance(fallen, nullptr, m_Data->FindBuffData(id), skill,
                                                       nullptr, eng::Vector3{0.0f}, c.active, false);
        ASSERT_TRUE(buff);
        // The working values are written after the buff is on the unit, so the case's numbers are
        // the ones the death walk finds.
        buff->m_BuffValue = c.working;
        buff->m_BuffValue1 = c.count;
        buff->SetProcTimeSec(c.clock);
        ClearBanners();
        if (c.dry) {
            // The preview lasts to the end of this block. The life is set to 0 by hand and the
            // walk raised directly, so no real hit is dealt while it stands.
            NDamageDryRun preview;
            Life(fallen).SetHp(0);
            fallen->m_Ability->OnBuffNotify_Death(attacker, SkillOf(NSkillType::Base));
        } else {
            Deal(attacker, fallen, 5000, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Base));
        }
        EXPECT_EQ(Life(fallen).Hp(), c.hp);
        EXPECT_EQ(Life(fallen).Mana(), c.mana);
        // The preview rows never go through a real death, so the player state says nothing about
        // them and is left unchecked.
        if (!c.dry) {
            EXPECT_EQ(fallen->m_PlayerState == NPlayer::NPlayerState::Enable, c.hp > 0)
                << "a revived unit stays";
        }
        EXPECT_EQ(buff->ForceDelete(), c.consumed);
        // The whole list is compared, so an extra popup fails as well. PopupsOf also lets
        // "Bf_NotRecover" through for every kind, which means an empty list rules that text out
        // too.
        EXPECT_EQ(PopupsOf(c.kind), c.popups);
        covered.insert(c.kind);
    }
    // The mark and the explosion have their own tests below.
    covered.insert(NBuffType::TargetOfAssassination);
    covered.insert(NBuffType::LastExplosion);
    // Walks the hook's own list of kinds, so a death kind added there fails here until it gets a
    // row above or a test of its own.
    for (NBuffType kind : NDeathKillHooks::kDeathKinds) {
        EXPECT_TRUE(covered.count(kind)) << eng::EnumName(kind);
    }
}

TEST_F(DeathKillHooksTest, BloodWellCountsItsReviveAndClosesWithItsFollowUpRow) {
    EventKind(2, NBuffType::Ignition);
    // The value 2 is the id of the Ignition row just made, and the condition 3 is the number of
    // revives allowed.
    EventKind(1, NBuffType::Devil_BloodWell, 0.0f, 2.0f, 3.0f);
    Commit();
    NPlayer* attacker = Fighter(NTeamFlag::Enemy, 1000, 5000);
    NPlayer* fallen = Fighter(NTeamFlag::User, 999);
    auto well = Put(fallen, 1, false, fallen);
    well->m_BuffValue = 40.0f;
    well->SetProcTimeSec(0.0f);
    Deal(attacker, fallen, 5000, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Base));
    EXPECT_EQ(Life(fallen).Hp(), 40);
    // One revive is counted and the blood goes from 40 to 0. An empty well does not revive, so
    // another death would need new blood first.
    EXPECT_FLOAT_EQ(well->m_BuffValue1, 1.0f);
    EXPECT_FLOAT_EQ(well->m_BuffValue, 0.0f) << "the blood is spent";
    EXPECT_EQ(Live(fallen, NBuffType::Ignition, false), 1) << "the row named by the value follows";
}

TEST_F(DeathKillHooksTest, LastExplosionBurstsWithAShareOfTheFallenUnitsOwnHit) {
    EventKind(1, NBuffType::LastExplosion, 50.0f);
    Commit();
    NPlayer* attacker = Fighter(NTeamFlag::Enemy, 1000, 5000);
    // An odd hit makes the rounding visible: half of 41 is 20.5. It is also far from the
    // attacker's 5000, so a share taken from the wrong unit would show at once.
    NPlayer* fallen = Fighter(NTeamFlag::User, 999, 41);
    Put(fallen, 1, false, fallen);
    const std::size_t before = Blasts().size();
    Deal(attacker, fallen, 5000, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Base));
    const auto blasts = Blasts();
    // An assertion and not an expectation, because the lines below call back(), which is undefined
    // on an empty vector.
    ASSERT_EQ(blasts.size(), before + 1);
    EXPECT_EQ(blasts.back()->m_BuffParam, 20) << "50 % of 41, rounded down";
    EXPECT_EQ(blasts.back()->m_ApplyType, NApplyType::Enemy);
    EXPECT_TRUE(blasts.back()->m_ReAct);
    EXPECT_EQ(Life(fallen).Hp(), 0) << "no revive";
}

// The mark's caster and the killer's own skills: which cooling slots each cut reaches, and the popup that
// tells of it.
TEST_F(DeathKillHooksTest, CoolCutsReachTheirSlotsAndShowOnlyWhenOneWasCut) {
    struct Case {
        const char* what;
        NBuffType kind;
        bool successorCooling;
        bool crystalCooling;
        // The clocks start at 1 of 4 seconds. A 50 % cut adds half the full cool time, 1 + 2 = 3;
        // half of the remaining 3 seconds would give 2.5. An uncut slot stays at 1.
        float successorAfter;
        float crystalAfter;
        std::vector<Pair> popups;
    };
    // clang-format off
    const Case cases[] = {
        {"the mark cuts the successor too", NBuffType::TargetOfAssassination, true, true, 3.0f, 3.0f,
         {{"DeBuff_TargetOfAssassination", 0}}},
        {"the mark with nothing cooling shows nothing", NBuffType::TargetOfAssassination, false, false, 1.0f, 1.0f,
         {}},
        {"the kill cut leaves the successor", NBuffType::IS_KillCool, true, true, 1.0f, 3.0f,
         {{"Buff_IS_KillCool", 0}}},
        {"the kill cut with only the successor cooling", NBuffType::IS_KillCool, true, false, 1.0f, 1.0f, {}},
    };
    // clang-format on
    int id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool mark = c.kind == NBuffType::TargetOfAssassination;
        // A share of 50 %: the mark's from its condition, the kill cut's from its percent.
        EventKind(++id, c.kind, 50.0f, 0.0f, 50.0f);
        Commit();
        NPlayer* rewarded = Fighter(NTeamFlag::User, 1000, 0);
        NPlayer* other = Fighter(NTeamFlag::Enemy, 1000, 5000);
        // A slot that is not cooling gets the same 4 and 1 seconds as a cooling one, so a cut that
        // ignored the flag would move its clock to 3 and fail.
        auto cooling = [](bool on) {
            auto skill = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>());
            skill->SetCooling(on);
            skill->SetCoolTime(4.0f);
            skill->SetCoolProcTime(1.0f);
            return skill;
        };
        auto successor = cooling(c.successorCooling);
        auto crystal = cooling(c.crystalCooling);
        rewarded->m_SkillInven->SetSuccessorSkillInst(successor);
        rewarded->m_SkillInven->SetCrystalSkillInst(crystal);
        // Half of 1000 on top of 500 fills the life exactly, while 95 mana leaves room for only 5,
        // so a larger gain has to be held at 100.
        Life(rewarded).SetHp(500);
        Life(rewarded).SetMana(95);
        if (mark) {
            // The mark sits on the enemy, cast by the rewarded unit, and pays out whoever kills.
            Put(other, id, true, rewarded);
            ClearBanners();
            Deal(rewarded, other, 5000, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Base));
            EXPECT_EQ(Life(rewarded).Hp(), 1000) << "healed by half its life";
            EXPECT_EQ(Life(rewarded).Mana(), 100) << "mana held at the maximum";
        } else {
            Put(rewarded, id, false, rewarded);
            ClearBanners();
            // The kill walk is raised without a hit, so the other unit is still alive; this cut
            // needs only the notification, unlike the zombie, which wants a corpse.
            rewarded->m_Ability->OnBuffNotify_Kill(other, SkillOf(NSkillType::Base));
        }
        EXPECT_FLOAT_EQ(successor->CoolProcTime(), c.successorAfter);
        EXPECT_FLOAT_EQ(crystal->CoolProcTime(), c.crystalAfter);
        EXPECT_EQ(PopupsOf(c.kind), c.popups);
    }
}

TEST_F(DeathKillHooksTest, AMarkOnlyOfItsPassiveFormRewardsNothing) {
    EventKind(1, NBuffType::TargetOfAssassination, 50.0f);
    Commit();
    NPlayer* caster = Fighter(NTeamFlag::User, 1000, 0);
    NPlayer* marked = Fighter(NTeamFlag::Enemy, 1000, 0);
    Life(caster).SetHp(500);
    // Put with active false, where the rewarding mark above is put with true. The caster is also
    // the killer, so the form alone keeps its life at 500.
    Put(marked, 1, false, caster);
    Deal(caster, marked, 5000, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Base));
    EXPECT_EQ(Life(caster).Hp(), 500);
}

// A kill by a unit carrying a counter of each kind; the counted value and what it shows.
TEST_F(DeathKillHooksTest, EachKillCounterCountsOnlyTheFallOfAnotherUnit) {
    // start is the buff's value before the kill and counted the value after it. With ownFall the
    // killer is also the fallen unit, and with dry the walk runs inside a preview.
    struct Case {
        const char* what;
        NBuffType kind;
        bool ownFall;
        bool dry;
        float max;
        float start;
        float counted;
        std::vector<Pair> popups;
    };
    // clang-format off
    const Case cases[] = {
        {"IH_CollectKill", NBuffType::IH_CollectKill, false, false, 0, 2, 3, {{"Buff_IH_CollectKill", 3}}},
        {"IH_CollectKill: a kill of oneself counts nothing", NBuffType::IH_CollectKill, true, false, 0, 2, 2, {}},
        {"IH_CollectKill in a preview", NBuffType::IH_CollectKill, false, true, 0, 2, 2, {}},
        {"IN_KillHpMpRegen below its max", NBuffType::IN_KillHpMpRegen, false, false, 3, 1, 2,
         {{"Buff_IN_KillHpMpRegen", 2}, {"DeBuff_IN_KillHpMpRegen", 2}}},
        {"IN_KillHpMpRegen at its max stays and still shows both", NBuffType::IN_KillHpMpRegen, false, false, 3, 3, 3,
         {{"Buff_IN_KillHpMpRegen", 3}, {"DeBuff_IN_KillHpMpRegen", 3}}},
        {"Devil_CorpseSuck counts a whole kill from just short of 3", NBuffType::Devil_CorpseSuck, false, false, 0,
         2.9999998f, 4, {{"Buff_Devil_CorpseSuck", 4}}},
        {"Devil_Mantra", NBuffType::Devil_Mantra, false, false, 0, 0, 1, {{"Buff_Devil_Mantra", 1}}},
        {"Devil_Mantra on its own fall", NBuffType::Devil_Mantra, true, false, 0, 0, 0, {}},
    };
    // clang-format on
    std::set<NBuffType> covered;
    int id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A max of 0 is no limit for the kinds that carry it here: IH_CollectKill goes from 2 to 3
        // under it. IN_KillHpMpRegen does stop, at 3.
        EventKind(++id, c.kind).m_BuffMaxValue = c.max;
        Commit();
        NPlayer* killer = Fighter(NTeamFlag::User, 1000, 0);
        NPlayer* fallen = c.ownFall ? killer : Fighter(NTeamFlag::Enemy, 1000, 0);
        auto counter = Put(killer, id, false, killer);
        counter->m_BuffValue = c.start;
        ClearBanners();
        {
            // The optional builds the preview only for dry rows, and the block ends it before the
            // checks and before the next case sets up its units.
            std::optional<NDamageDryRun> preview;
            if (c.dry) {
                preview.emplace();
            }
            killer->m_Ability->OnBuffNotify_Kill(fallen, SkillOf(NSkillType::Base));
        }
        EXPECT_FLOAT_EQ(counter->m_BuffValue, c.counted);
        // The popup's whole number is the sharper check for the row starting at 2.9999998. A plain
        // sum of 3.9999998 is within the float comparison's tolerance of 4, but truncated it would
        // show 3.
        EXPECT_EQ(PopupsOf(c.kind), c.popups);
        covered.insert(c.kind);
    }
    // The cool cut and the zombie have their own tests.
    covered.insert(NBuffType::IS_KillCool);
    covered.insert(NBuffType::Devil_Zombie);
    // As with the death kinds, a kill kind added to the hook's list fails here until something
    // covers it.
    for (NBuffType kind : NDeathKillHooks::kKillKinds) {
        EXPECT_TRUE(covered.count(kind)) << eng::EnumName(kind);
    }
}

// Holds a killer with the zombie buff and its victim on opposite sides. SetUp makes the row once
// and arms one pair; Arm can be called again for a fresh pair, and Kill then deals the lethal hit.
// Units of earlier pairs stay in the field, but the members point only at the newest.
class ZombieTest : public EventHookTest {
protected:
    void SetUp() override {
        EventHookTest::SetUp();
        // The row has to exist before Arm, since Put looks it up by its id.
        EventKind(1, NBuffType::Devil_Zombie);
        Commit();
        Arm();
    }
    // An enemy carrying the passive zombie row of its skill, and a user unit it is about to kill.
    void Arm() {
        m_Killer = Fighter(NTeamFlag::Enemy, 1000, 5000);
        m_Victim = Fighter(NTeamFlag::User, 800, 0);
        m_Zombie = Put(m_Killer, 1, false, m_Killer);
        // The count the kill is expected to show over the risen unit as "Buff_Devil_Zombie" with
        // 2.
        m_Zombie->m_BuffValue = 2.0f;
        ClearBanners();
    }
    void Kill() { Deal(m_Killer, m_Victim, 5000, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Base)); }

    NPlayer* m_Killer = nullptr;
    NPlayer* m_Victim = nullptr;
    std::shared_ptr<NBuffInstance> m_Zombie;
};

TEST_F(ZombieTest, TheFallenRisesOnTheKillersSide) {
    Kill();
    // Changing sides is three things that must agree: off the old roster, onto the new one, and
    // the unit's own team flag.
    EXPECT_FALSE(Listed(m_Deck, m_Victim));
    EXPECT_TRUE(Listed(m_Enemies, m_Victim));
    EXPECT_EQ(m_Victim->GetTeamFlag(), NTeamFlag::Enemy);
    EXPECT_EQ(Life(m_Victim).Hp(), 800);
    EXPECT_EQ(Life(m_Victim).Mana(), 100);
    EXPECT_EQ(m_Victim->m_PlayerState, NPlayer::NPlayerState::Enable);
    EXPECT_TRUE(m_Victim->m_DestroyOnDeath);
    EXPECT_EQ(m_Victim->m_OwnerPlayer.Get(), m_Killer);
    EXPECT_FLOAT_EQ(m_Victim->LifeTime(), 5.0f) << "the buff's time";
    // The risen unit carries the active form, while the killer's own buff is the passive one. An
    // active copy raises nothing, so a zombie's kills don't make more zombies through it.
    EXPECT_EQ(Live(m_Victim, NBuffType::Devil_Zombie, true), 1);
    const auto shown = PopupsOf(NBuffType::Devil_Zombie);
    // Searches for one popup and does not compare the list, so other texts of the kind may float
    // beside it.
    EXPECT_NE(std::find(shown.begin(), shown.end(), Pair{"Buff_Devil_Zombie", 2}), shown.end())
        << "the zombie's count over the risen unit";
}

// Without a manager on the other side the fallen unit rises where it is: its record stays on its own roster
// instead of being taken off and placed nowhere.
TEST_F(ZombieTest, WithoutTheOtherSidesManagerTheRecordStaysOnItsRoster) {
    // Cleared only after SetUp has put both units on their rosters, so just the kill itself runs
    // without the manager.
    NEnemyManager::sm_Instance = nullptr;
    Kill();
    EXPECT_TRUE(Listed(m_Deck, m_Victim)) << "still on the player's roster";
    EXPECT_EQ(m_Victim->GetTeamFlag(), NTeamFlag::User);
    EXPECT_EQ(Life(m_Victim).Hp(), 800) << "revived in place";
    EXPECT_EQ(m_Victim->m_PlayerState, NPlayer::NPlayerState::Enable);
}

TEST_F(ZombieTest, NothingRisesWhenAConditionFails) {
    // A skill its unit's AI holds back: skills locked, and this one no base attack.
    auto locked = std::make_shared<NSkillData>();
    locked->m_SkillType = NSkillType::Use;
    // Each row breaks a single condition and leaves the others met, so a failure points to the
    // check that let the zombie through.
    struct Case {
        const char* what;
        bool active;
        bool withSkill;
        bool refused;
    };
    // clang-format off
    const Case cases[] = {
        {"an active copy raises nothing", true, true, false},
        {"a skill its unit may not use now", false, true, true},
        {"no skill", false, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new pair for each case, because the victim of the case before is already dead and its
        // killer's buff or AI may have been changed.
        Arm();
        m_Zombie->SetBuffActivate(c.active);
        if (!c.withSkill) {
            m_Zombie->SetBySkillInst(nullptr);
        } else if (c.refused) {
            m_Zombie->SetBySkillInst(std::make_shared<NSkillInstance>(locked));
            // The lock holds back the zombie's skill of type Use, while the hit in Kill comes from
            // a base attack and still lands.
            m_Killer->m_Ai->SetLockSkillAttack(true);
        }
        Kill();
        EXPECT_TRUE(Listed(m_Deck, m_Victim));
        // Zero life proves the kill went through, so the missing zombie is due to the failed
        // condition and not to a hit that never landed.
        EXPECT_EQ(Life(m_Victim).Hp(), 0);
        EXPECT_EQ(Live(m_Victim, NBuffType::Devil_Zombie, true), 0);
    }
    // A living unit (the kill walk raised by hand) is no corpse to raise.
    Arm();
    // The buff is freshly armed and meets the other conditions; the victim's 800 life is all that
    // stops it from being raised.
    m_Killer->m_Ability->OnBuffNotify_Kill(m_Victim, SkillOf(NSkillType::Base));
    EXPECT_TRUE(Listed(m_Deck, m_Victim));
    EXPECT_EQ(Live(m_Victim, NBuffType::Devil_Zombie, true), 0);
}

}  // namespace
}  // namespace buffhooks
