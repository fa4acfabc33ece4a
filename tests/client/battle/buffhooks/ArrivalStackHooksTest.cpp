// The arrival and stacking hooks: second applications refused, stacked, converted or hatched; stacks gained
// and lost; and what the unit's buffs do when another buff arrives.
#include "client/battle/buffhooks/NArrivalStackHooks.h"
#include "tests/client/battle/buffhooks/EventHookFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace buffhooks {
namespace {

using Pair = std::pair<std::string, int>;
using B = NBuffType;

// Drives the stacking and arrival hooks through live units and checks what each hook leaves
// behind: the stack count, the buff marked for deletion, rows put on another unit, popups, life
// and spawned units. A test writes its buff rows, commits them, creates fresh fighters, puts the
// first buff on and forces it into the wanted state; then it applies the row again or calls the
// notification directly. The table tests collect the kinds they ran and compare them with the kind
// lists of NArrivalStackHooks. WormNestTest builds on the same setup for the hook that spawns
// units.
class ArrivalStackHooksTest : public EventHookTest {
protected:
    // The row the converting kinds turn into, named by their rows' value and condition.
    static constexpr int kInto = 2;
    // A buff that arrives from an enemy, cleanable in both forms.
    static constexpr int kArriving = 3;

    // The base setup runs first because it prepares the tables these rows go into. Kind hands back
    // the row for editing, and Commit comes after the last edit. Both rows are of the Ignition
    // kind, so counting live Ignition buffs on a unit tells whether one of them landed there.
    void SetUp() override {
        EventHookTest::SetUp();
        Kind(kInto, B::Ignition);
        NBuffTypeData& arriving = Kind(kArriving, B::Ignition);
        arriving.m_CleanAble = true;
        arriving.m_ActCleanAble = true;
        Commit();
    }
    // Where a converted row landed.
    enum class Into : std::uint8_t { Nowhere, Unit, Bound, Caster };
};

// A second application of a row already carried, with the first one's stacks, phase and clocks set; the row's
// value names the row a conversion puts on.
TEST_F(ArrivalStackHooksTest, EachOverLapKindRefusesStacksOrConvertsTheSecondApplication) {
    // A hook has three ways out: let the application stack, refuse it, or consume the first buff
    // and put another row on. HighnoteOfThrill and Devil_Shock differ at a limit of 3 with a
    // stored count of 1: the former converts without counting the third application, so the count
    // stays 1, while the latter counts it to 2 and then converts.
    struct Case {
        const char* what;
        NBuffType kind;
        bool active;
        // The limit as written in the row. The stored count starts at 0 for the first application,
        // so a limit of 3 is full at a count of 2.
        int limit;
        // The stored count before the second application, one less than the stacks a player would
        // count: HorizonOfVoid with 2 here already has its three stacks.
        int stacks;
        int phase;
        bool cleanable;
        // Whether the second application returned a buff. A refusal and a conversion both return
        // null, and the remaining columns tell them apart.
        bool added;
        int stacksAfter;
        // Whether the first buff is marked for deletion. The mark is what the test reads; the buff
        // object itself is still held and can be inspected.
        bool consumed;
        Into into;
    };
    // clang-format off
    const Case cases[] = {
        {"Airbone never stacks or refreshes", B::Airbone, false, 5, 0, 1, false, false, 0, false, Into::Nowhere},
        {"ForceJail", B::ForceJail, true, 5, 0, 1, false, false, 0, false, Into::Nowhere},
        {"DestructionWave", B::DestructionWave, false, 5, 0, 1, false, false, 0, false, Into::Nowhere},
        {"SandFog passive refuses", B::SandFog, false, 5, 0, 1, false, false, 0, false, Into::Nowhere},
        {"SandFog active stacks", B::SandFog, true, 5, 0, 1, false, true, 1, false, Into::Nowhere},
        {"CallOfIce active stacks", B::CallOfIce, true, 5, 0, 1, false, true, 1, false, Into::Nowhere},
        {"SoulFragments passive refuses", B::SoulFragments, false, 5, 0, 1, false, false, 0, false, Into::Nowhere},
        {"HorizonOfVoid below three stacks stacks", B::HorizonOfVoid, false, 5, 1, 1, false, true, 2, false,
         Into::Nowhere},
        {"HorizonOfVoid at three stacks passes its row to the bound unit", B::HorizonOfVoid, false, 5, 2, 1, false,
         false, 2, true, Into::Bound},
        {"HorizonOfVoid past its phase stacks", B::HorizonOfVoid, false, 5, 2, 2, false, true, 3, false,
         Into::Nowhere},
        {"AtomCopy not cleanable stacks", B::AtomCopy, false, 5, 0, 1, false, true, 1, false, Into::Nowhere},
        {"AtomCopy cleanable goes back to its caster", B::AtomCopy, true, 5, 0, 1, true, false, 0, false,
         Into::Caster},
        {"HuntingSpot stacks and moves the unit", B::HuntingSpot, false, 5, 0, 1, false, true, 1, false,
         Into::Nowhere},
        {"GodOfWar refreshes itself instead", B::GodOfWar, false, 5, 0, 1, false, false, 0, false, Into::Nowhere},
        {"HighnoteOfThrill passive stacks", B::HighnoteOfThrill, false, 3, 1, 1, false, true, 2, false,
         Into::Nowhere},
        {"HighnoteOfThrill active below the raw limit stacks", B::HighnoteOfThrill, true, 3, 0, 1, false, true, 1,
         false, Into::Nowhere},
        {"HighnoteOfThrill active at the raw limit converts", B::HighnoteOfThrill, true, 3, 1, 1, false, false, 1,
         true, Into::Unit},
        {"ChloeSkill3 active puts its row on and stacks", B::ChloeSkill3, true, 5, 0, 1, false, true, 1, false,
         Into::Unit},
        {"ChloeSkill3 passive only stacks", B::ChloeSkill3, false, 5, 0, 1, false, true, 1, false, Into::Nowhere},
        {"Devil_Shock passive stacks", B::Devil_Shock, false, 3, 1, 1, false, true, 2, false, Into::Nowhere},
        {"Devil_Shock active: the third makes three stacks and converts at once", B::Devil_Shock, true, 3, 1, 1,
         false, true, 2, true, Into::Unit},
        {"Devil_Shock active at the raw limit refuses", B::Devil_Shock, true, 3, 2, 1, false, false, 2, false,
         Into::Nowhere},
    };
    // clang-format on
    std::set<NBuffType> covered;
    // Each case takes a fresh id from 101 on, clear of the two rows made in SetUp, so no case
    // reuses a row an earlier one configured.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The id of the row to convert into travels as a float in the buff's value, which is why
        // kInto is cast.
        NBuffTypeData& type = EventKind(++id, c.kind, 0.0f, static_cast<float>(kInto));
        type.m_BuffOverlapCount = c.limit;
        type.m_CleanAble = c.cleanable;
        type.m_ActCleanAble = c.cleanable;
        Commit();
        NPlayer* caster = Fighter(NTeamFlag::Enemy);
        NPlayer* unit = Fighter(NTeamFlag::User);
        NPlayer* bound = Fighter(NTeamFlag::Enemy);
        // GodOfWar needs a partner: an active buff of the same kind on the bound unit, already 3 s
        // into its time, so that a refresh shows as a fall to 0. It takes an id of its own, so the
        // row under test is then id - 1; the bool subtracted below is that 1.
        if (c.kind == B::GodOfWar) {
            EventKind(++id, B::GodOfWar);
            Commit();
            Put(bound, id, true, bound)->SetProcTime(3.0f);
        }
        auto first = unit->m_Ability->AddBuffInstance(
            caster, bound, m_Data->FindBuffData(id - (c.kind == B::GodOfWar)), m_Skill, nullptr,
            eng::Vector3{3.0f, 0.0f, 0.0f}, c.active, false);
        ASSERT_TRUE(first);
        // The state is forced instead of being reached by repeated applications, since each of
        // those would run the very hook under test.
        first->SetOverlapCount(c.stacks);
        first->SetBuffPhase(static_cast<std::uint8_t>(c.phase));
        // An age other than 0, so that the GodOfWar check can see the clock being reset.
        first->SetProcTime(2.0f);
        // Begins may have moved these: the hooks read them as the first application left them.
        first->SetBuffPos(eng::Vector3{3.0f, 0.0f, 0.0f});
        first->SetTargetPlayer(bound);
        // Back to the origin, away from the buff position at x = 3, so that the move made by
        // HuntingSpot can be seen.
        unit->Owner().SetPosition(eng::Vector3{0.0f});
        // Counted just before the second application, because the first one may already have put
        // an Ignition on either unit. Only the difference belongs to the hook.
        const int intoUnit = Live(unit, B::Ignition, false);
        const int intoBound = Live(bound, B::Ignition, false);
        const auto again = Put(unit, id - (c.kind == B::GodOfWar), c.active, caster, bound);
        EXPECT_EQ(again != nullptr, c.added);
        EXPECT_EQ(first->OverlapCount(), c.stacksAfter);
        EXPECT_EQ(first->ForceDelete(), c.consumed);
        EXPECT_EQ(Live(unit, B::Ignition, false) - intoUnit, c.into == Into::Unit ? 1 : 0);
        EXPECT_EQ(Live(bound, B::Ignition, false) - intoBound, c.into == Into::Bound ? 1 : 0);
        // AtomCopy sends its own kind back rather than the Ignition row, so both are counted. No
        // baseline is needed, as the caster was created for this case and carries nothing yet.
        EXPECT_EQ(Live(caster, c.kind, c.active) + Live(caster, B::Ignition, false),
                  c.into == Into::Caster ? 1 : 0);
        if (c.into == Into::Bound) {
            // Reads the front of the bound unit's list, where the passed row is expected to stand.
            EXPECT_TRUE(bound->m_Ability->BuffInstList().front()->m_HideBuffIcon) << "shown on no icon";
        }
        if (c.kind == B::HuntingSpot) {
            EXPECT_FLOAT_EQ(unit->Owner().Position().x, 3.0f) << "moved to the buff position";
        }
        if (c.kind == B::GodOfWar) {
            EXPECT_FLOAT_EQ(bound->LifeTime(), 5.0f) << "the bound unit lives the buff's time again";
            EXPECT_FLOAT_EQ(bound->m_Ability->FindBuffInst(B::GodOfWar, true)->ProcTime(), 0.0f);
            EXPECT_FLOAT_EQ(first->ProcTime(), 0.0f);
            EXPECT_FLOAT_EQ(first->ProcTimeSec(), 0.0f);
        }
        covered.insert(c.kind);
    }
    covered.insert(B::WormNest);  // its own tests below
    // Fails as soon as a kind is added to the hook's list without a case above. WormNest is
    // entered by hand because it needs a deck to hatch from.
    for (NBuffType kind : NArrivalStackHooks::kOverLapKinds) {
        EXPECT_TRUE(covered.count(kind)) << eng::EnumName(kind);
    }
}

// A buff that has just gained (OverLapInc) or lost (OverLapDec) a stack, with its stack count after the
// change and a stack limit of 3.
TEST_F(ArrivalStackHooksTest, EachStackChangeKindShowsOrConvertsAtItsCount) {
    // The hooks are called after the stack has changed, so a case states the count they find and
    // not the one before. Reaching the limit converts Frostbite and Devil_Shock and consumes them,
    // while RPS puts its row on and stays.
    struct Case {
        const char* what;
        NBuffType kind;
        bool gained;
        bool active;
        // The stored count, again one less than the stacks. The Devil kinds add the one back in
        // their popups, so a count of 1 shows 2 and a loss down to 0 shows 1. GlassOfDrink shows
        // the stored number itself.
        int count;
        // Runs the hook inside a damage preview, where it must neither consume nor convert.
        bool dry;
        std::vector<Pair> popups;
        bool consumed;
        bool converted;
    };
    // clang-format off
    const Case cases[] = {
        {"GlassOfDrink shows the count twice", B::GlassOfDrink, true, true, 2, false,
         {{"Buff_GlassOfDrink", 2}, {"DeBuff_GlassOfDrink", 2}}, false, false},
        {"GlassOfDrink passive", B::GlassOfDrink, true, false, 2, false, {}, false, false},
        {"Frostbite below its limit", B::Frostbite, true, true, 1, false, {}, false, false},
        {"Frostbite at its limit converts", B::Frostbite, true, true, 2, false, {}, true, true},
        {"Frostbite in a preview", B::Frostbite, true, true, 2, true, {}, false, false},
        {"RPS at three stacks puts its condition row on", B::RPS, true, false, 2, false, {}, false, true},
        {"RPS at two", B::RPS, true, false, 1, false, {}, false, false},
        {"Devil_Accelerate shows the stacks", B::Devil_Accelerate, true, true, 1, false,
         {{"Buff_Devil_Accelerate", 2}}, false, false},
        {"Devil_Rune shows the stacks", B::Devil_Rune, true, true, 1, false, {{"Buff_Devil_Rune", 2}}, false, false},
        {"Devil_Shock below its limit shows the stacks", B::Devil_Shock, true, true, 1, false,
         {{"Buff_Devil_Shock", 2}}, false, false},
        {"Devil_Shock at its limit converts", B::Devil_Shock, true, true, 2, false, {}, true, true},
        {"Devil_Accelerate losing one", B::Devil_Accelerate, false, true, 0, false, {{"Buff_Devil_Accelerate", 1}},
         false, false},
        {"Devil_Rune losing one", B::Devil_Rune, false, true, 1, false, {{"Buff_Devil_Rune", 2}}, false, false},
        {"Devil_Rune passive losing one", B::Devil_Rune, false, false, 1, false, {}, false, false},
        {"Devil_Shock losing one ends", B::Devil_Shock, false, true, 1, false, {}, true, false},
        {"Devil_Shock losing one in a preview", B::Devil_Shock, false, true, 1, true, {}, false, false},
    };
    // clang-format on
    std::set<NBuffType> gained;
    // Gains and losses are collected apart, since a kind such as Devil_Rune is in both lists and
    // needs a case for each direction.
    std::set<NBuffType> lost;
    int id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target row is named in both the value and the condition, because RPS reads the
        // condition while the others read the value. The limit of 3 is the same for every case.
        EventKind(++id, c.kind, 0.0f, static_cast<float>(kInto), static_cast<float>(kInto))
            .m_BuffOverlapCount = 3;
        Commit();
        NPlayer* caster = Fighter(NTeamFlag::Enemy);
        NPlayer* unit = Fighter(NTeamFlag::User);
        auto buff = Put(unit, id, c.active, caster);
        ASSERT_TRUE(buff);
        buff->SetOverlapCount(c.count);
        // An age of 2 s lets the renewal by a new stack show as a return to 0.
        buff->SetProcTime(2.0f);
        const int intoBefore = Live(unit, B::Ignition, false);
        // Putting the buff on may already have shown popups; only those of the hook are to be
        // compared.
        ClearBanners();
        {
            // The preview lasts as long as this object lives. The inner block ends it before the
            // checks, so they read the state outside a preview.
            std::optional<NDamageDryRun> preview;
            if (c.dry) {
                preview.emplace();
            }
            if (c.gained) {
                // Called directly, without a second application, so that nothing but the hook can
                // change the buff.
                buff->OnBuffNotify_OverLapInc();
            } else {
                buff->OnBuffNotify_OverLapDec();
            }
        }
        EXPECT_EQ(PopupsOf(c.kind), c.popups);
        EXPECT_EQ(buff->ForceDelete(), c.consumed);
        EXPECT_EQ(Live(unit, B::Ignition, false) - intoBefore, c.converted ? 1 : 0);
        if (c.converted && c.kind == B::Devil_Shock) {
            // The row put on takes over the 5 s of the buff it replaces, and not a time of its
            // own.
            EXPECT_FLOAT_EQ(unit->m_Ability->FindBuffInst(B::Ignition, false)->Duration(), 5.0f)
                << "the new row lasts this buff's time";
        }
        if (c.gained && (c.kind == B::Devil_Accelerate || c.kind == B::Devil_Rune)) {
            EXPECT_FLOAT_EQ(buff->ProcTime(), 0.0f) << "a stack renews the age";
        }
        (c.gained ? gained : lost).insert(c.kind);
    }
    // Each list is checked against the cases of its own direction, so a kind tested only when
    // gaining still fails the list below.
    for (NBuffType kind : NArrivalStackHooks::kOverLapIncKinds) {
        EXPECT_TRUE(gained.count(kind)) << eng::EnumName(kind);
    }
    for (NBuffType kind : NArrivalStackHooks::kOverLapDecKinds) {
        EXPECT_TRUE(lost.count(kind)) << eng::EnumName(kind);
    }
}

// A buff from an enemy (its hit 30, the arriving row cleanable unless the row says not) arrives on a unit
// (1000 life, 500 now) carrying a buff of each kind from an ally (AD 100).
TEST_F(ArrivalStackHooksTest, EachOnAddBuffKindReflectsConsumesOrRecordsTheArrival) {
    // The hook belongs to the buff already on the unit and is given the arriving one. It can mark
    // the arrival for deletion, send a copy to whoever cast it, or leave it alone; an arrival that
    // is not cleanable is left alone in the cases here.
    struct Case {
        const char* what;
        NBuffType kind;
        bool active;
        bool cleanable;
        NSkillType arrivingSkill;
        bool arrivingActive;
        bool dry;
        // The life left from 500. Both damaging kinds take 30, but from different sources:
        // AbyssCurse deals the enemy's hit of 30, and AtomDecomposition takes 30 percent of the
        // ally's AD of 100.
        std::int64_t hp;
        bool arrivingConsumed;
        // Whether the enemy ends up with a copy. For AtomCopy this goes with an arrival that is
        // not consumed, so the buff then exists on both sides.
        bool reflected;
        std::vector<Pair> popups;
    };
    using T = NSkillType;
    // clang-format off
    const Case cases[] = {
        {"AbyssCurse consumes it and deals the enemy's hit", B::AbyssCurse, false, true, T::Use, false, false, 470,
         true, false, {{"DeBuff_AbyssCurse", 30}}},
        {"AbyssCurse lets an uncleanable buff be", B::AbyssCurse, false, false, T::Use, false, false, 500, false,
         false, {}},
        {"AbyssCurse in a preview", B::AbyssCurse, false, true, T::Use, false, true, 500, false, false, {}},
        {"AtomCopy sends a copy back and keeps the original", B::AtomCopy, false, true, T::Use, true, false, 500,
         false, true, {}},
        {"AtomCopy lets an uncleanable buff be", B::AtomCopy, false, false, T::Use, true, false, 500, false, false,
         {}},
        {"AtomDecomposition consumes it for a share of the ally's AD", B::AtomDecomposition, false, true, T::Use,
         false, false, 470, true, false, {{"Buff_AtomDecomposition", 30}}},
        {"AtomDecomposition in a preview", B::AtomDecomposition, false, true, T::Use, false, true, 500, false, false,
         {}},
        {"Predict hears nothing", B::Predict, false, true, T::Use, false, false, 500, false, false, {}},
    };
    // clang-format on
    std::set<NBuffType> covered;
    int id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two ids are used per case: the carried buff is id - 1 and the arriving one id, which is
        // what the calls below rely on.
        EventKind(++id, c.kind, 30.0f);
        NBuffTypeData& arriving = Kind(++id, B::Ignition);
        arriving.m_CleanAble = c.cleanable;
        arriving.m_ActCleanAble = c.cleanable;
        Commit();
        NPlayer* enemy = Fighter(NTeamFlag::Enemy, 1000, 30);
        NPlayer* ally = Fighter(NTeamFlag::User);
        NPlayer* unit = Fighter(NTeamFlag::User);
        Stats(ally).m_Ad = 100;
        // Half of the full life, so that a loss and a gain would both show.
        Life(unit).SetHp(500);
        Put(unit, id - 1, c.active, ally);
        // Added through the ability itself because the case chooses the skill behind the buff,
        // which the notification may look at.
        auto incoming = unit->m_Ability->AddBuffInstance(enemy, nullptr, m_Data->FindBuffData(id),
                                                         SkillOf(c.arrivingSkill), nullptr,
                                                         eng::Vector3{0.0f}, c.arrivingActive, false);
        ASSERT_TRUE(incoming);
        ClearBanners();
        {
            std::optional<NDamageDryRun> preview;
            if (c.dry) {
                preview.emplace();
            }
            // Sent by hand once the arrival is in place. The expected 470 allows for exactly one
            // hit of 30, so the hook has to run once.
            unit->m_Ability->OnBuffNotify_OnAddBuff(incoming.get());
        }
        EXPECT_EQ(Life(unit).Hp(), c.hp);
        EXPECT_EQ(incoming->ForceDelete(), c.arrivingConsumed);
        // Looks for the copy in the same form as the arrival, so an active buff must come back as
        // an active one.
        EXPECT_EQ(Live(enemy, B::Ignition, c.arrivingActive), c.reflected ? 1 : 0);
        EXPECT_EQ(PopupsOf(c.kind), c.popups);
        covered.insert(c.kind);
    }
    // The recording kinds and the time machine have their own tests below.
    covered.insert(B::WriteBook);
    covered.insert(B::WriteOnceMore);
    covered.insert(B::TimeControl);
    for (NBuffType kind : NArrivalStackHooks::kOnAddBuffKinds) {
        EXPECT_TRUE(covered.count(kind)) << eng::EnumName(kind);
    }
}

// The book writes the skill of an incoming cleanable skill buff into a new active copy of itself; what it
// refuses passes untouched.
TEST_F(ArrivalStackHooksTest, WriteBookRecordsTheSkillOfAnIncomingBuff) {
    // A passive book reacts to cleanable buffs from skills other than base attacks, whether the
    // arrival is active or passive. The written copy is active, and an active book does not react,
    // so a book cannot go on copying itself.
    struct Case {
        const char* what;
        bool bookActive;
        NSkillType arrivingSkill;
        bool arrivingActive;
        bool cleanable;
        bool written;
    };
    // clang-format off
    const Case cases[] = {
        {"an active skill's active buff", false, NSkillType::Use, true, true, true},
        {"a passive buff of a skill", false, NSkillType::Switch, false, true, true},
        {"a base attack's buff", false, NSkillType::Base, true, true, false},
        {"an uncleanable buff", false, NSkillType::Use, true, false, false},
        {"the active book itself writes nothing", true, NSkillType::Use, true, true, false},
    };
    // clang-format on
    int id = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventKind(++id, B::WriteBook);
        NBuffTypeData& arriving = Kind(++id, B::Ignition);
        arriving.m_CleanAble = c.cleanable;
        arriving.m_ActCleanAble = c.cleanable;
        Commit();
        NPlayer* enemy = Fighter(NTeamFlag::Enemy);
        NPlayer* unit = Fighter(NTeamFlag::User);
        Put(unit, id - 1, c.bookActive, unit);
        // In the last case the book itself is active and already counts as one, so only the growth
        // tells whether something was written.
        const int before = Live(unit, B::WriteBook, true);
        // The level of 3 lets the check below tell a copied level from a default one.
        const auto skill = SkillOf(c.arrivingSkill, 3);
        auto incoming =
            unit->m_Ability->AddBuffInstance(enemy, nullptr, m_Data->FindBuffData(id), skill, nullptr,
                                             eng::Vector3{0.0f}, c.arrivingActive, false);
        unit->m_Ability->OnBuffNotify_OnAddBuff(incoming.get());
        EXPECT_EQ(Live(unit, B::WriteBook, true) - before, c.written ? 1 : 0);
        if (c.written) {
            // The carried book was passive in every written case, so the active one found here
            // must be the new copy.
            auto book = unit->m_Ability->FindBuffInst(B::WriteBook, true);
            // The copy keeps the form of the arrival in its value: 1 for active, 0 for passive.
            EXPECT_FLOAT_EQ(book->m_BuffValue, c.arrivingActive ? 1.0f : 0.0f);
            ASSERT_TRUE(book->BySkillInst());
            // A separate instance that shares the skill row: the level is carried over, but the
            // two objects stay independent.
            EXPECT_NE(book->BySkillInst(), skill) << "a copy of the incoming skill";
            EXPECT_EQ(book->BySkillInst()->m_SkillData, skill->m_SkillData);
            EXPECT_EQ(book->BySkillInst()->m_SkillLevel, 3);
        }
        // Recording does not use the arrival up; it stays on the unit whether it was written or
        // refused.
        EXPECT_FALSE(incoming->ForceDelete());
    }
}

TEST_F(ArrivalStackHooksTest, WriteOnceMoreKeepsOnlyTheFirstIncomingBuff) {
    EventKind(1, B::WriteOnceMore);
    Commit();
    NPlayer* enemy = Fighter(NTeamFlag::Enemy);
    NPlayer* unit = Fighter(NTeamFlag::User);
    auto book = Put(unit, 1, true, unit);
    const auto first = SkillOf(NSkillType::Use);
    auto incoming = unit->m_Ability->AddBuffInstance(enemy, nullptr, m_Data->FindBuffData(kArriving), first,
                                                     nullptr, eng::Vector3{4.0f, 0.0f, 0.0f}, true, false);
    unit->m_Ability->OnBuffNotify_OnAddBuff(incoming.get());
    // Unlike the book, this kind keeps the very instance of the incoming skill and not a copy,
    // hence the comparison by pointer.
    EXPECT_EQ(book->BackBySkillInst(), first);
    EXPECT_FLOAT_EQ(book->m_BuffValue, 1.0f) << "the incoming buff was active";
    // The id of the arriving row is kept as a float, next to its form in m_BuffValue and its
    // position in BuffPos: together with the skill, what identifies the first arrival.
    EXPECT_FLOAT_EQ(book->m_BuffValue1, static_cast<float>(kArriving));
    EXPECT_FLOAT_EQ(book->BuffPos().x, 4.0f);
    // Differs from the first arrival in skill, form and position, so a second recording would
    // replace the skill compared below.
    auto later =
        unit->m_Ability->AddBuffInstance(enemy, nullptr, m_Data->FindBuffData(kArriving),
                                         SkillOf(NSkillType::Use), nullptr, eng::Vector3{0.0f}, false, false);
    unit->m_Ability->OnBuffNotify_OnAddBuff(later.get());
    EXPECT_EQ(book->BackBySkillInst(), first) << "recorded once per instance";
}

// A time-control buff from an ally carrying a passive time machine answers any arrival with the machine's
// row, once the unit accepts the self row of the ally's potential skill.
TEST_F(ArrivalStackHooksTest, TimeControlAnswersAnyArrivalWithTheTimeMachine) {
    // The row the unit has to accept is found through a chain: the caster's card names skill 88 as
    // its potential skill, and that skill names kInto as its self buff. Every link has to be in
    // the tables before the notification is sent.
    NSkillData potential;
    potential.m_SkillIndex = 88;
    potential.m_SelfBuffDataId = kInto;
    testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap,
                              std::vector<NSkillData>{potential}, &NSkillData::m_SkillIndex);
    NCardData card = CardRow(static_cast<int>(kCard), 1);
    card.m_PotentialSkillDataId = 88;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{card},
                              &NCardData::m_CardIndex);
    EventKind(1, B::TimeControl);
    // Id 4 leaves the rows 2 and 3 from SetUp in place, and row 2 is the self buff the chain ends
    // at.
    EventKind(4, B::TimeMachine);
    Commit();
    struct Case {
        const char* what;
        NTeamFlag casterSide;
        bool withMachine;
        int machines;
    };
    // clang-format off
    const Case cases[] = {
        {"an ally with a machine", NTeamFlag::User, true, 1},
        {"an ally without one", NTeamFlag::User, false, 0},
        {"an enemy with one", NTeamFlag::Enemy, true, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NPlayer* caster = Fighter(c.casterSide);
        NPlayer* unit = Fighter(NTeamFlag::User);
        if (c.withMachine) {
            // The machine sits on the caster in its passive form, while the answer is counted on
            // the unit in the active form, so the two cannot be confused.
            Put(caster, 4, false, caster);
        }
        auto control = Put(unit, 1, false, caster);
        // The control buff stands in for the arrival as well, which is enough because the hook
        // answers whatever arrives.
        unit->m_Ability->OnBuffNotify_OnAddBuff(control.get());
        EXPECT_EQ(Live(unit, B::TimeMachine, true), c.machines);
    }
}

// Keeps an active nest on a carrier who is not its caster, so the tests can tell whose unit
// hatches. The nest is the first application and hatches nothing by itself; Again repeats it with
// the same row, form and caster, which is what reaches the stacking hook.
class WormNestTest : public ArrivalStackHooksTest {
protected:
    void SetUp() override {
        ArrivalStackHooksTest::SetUp();
        // A nest of two stacks whose hatchlings are the caster's own hero at full level.
        EventKind(1, B::WormNest, 100.0f).m_BuffOverlapCount = 2;
        Commit();
        // The hatchling is built from the card table, so the caster's card has to be there before
        // a repeat.
        SummonCards({CardRow(static_cast<int>(kCard), 1)});
        m_Caster = Fighter(NTeamFlag::User);
        m_Carrier = Fighter(NTeamFlag::User);
        m_Nest = m_Carrier->m_Ability->AddBuffInstance(m_Caster, nullptr, m_Data->FindBuffData(1), m_Skill,
                                                       nullptr, eng::Vector3{2.0f, 0.0f, 0.0f}, true, false);
    }
    // Returns null for an active nest even when a unit hatched, so success is read from the stack
    // count and the spawned units.
    std::shared_ptr<NBuffInstance> Again() { return Put(m_Carrier, 1, true, m_Caster); }

    NPlayer* m_Caster = nullptr;
    NPlayer* m_Carrier = nullptr;
    // Held by the test so that its count and target can be read after the hook has run.
    std::shared_ptr<NBuffInstance> m_Nest;
};

TEST_F(WormNestTest, EachRepeatHatchesAUnitUntilTheStackLimit) {
    ASSERT_TRUE(m_Nest);
    EXPECT_FALSE(Again()) << "the application itself is dropped";
    // The hook raises the count itself, since the dropped application never gets to stack. The
    // count goes 0, 1, 2, so a limit of 2 allows two hatchlings from three applications.
    EXPECT_EQ(m_Nest->OverlapCount(), 1) << "the nest counted it";
    auto hatched = Spawned(*m_Deck);
    // Must hold before front() is called, as an empty list has no first element.
    ASSERT_EQ(hatched.size(), 1u);
    NPlayer* hatchling = hatched.front();
    EXPECT_TRUE(hatchling->m_DestroyOnDeath);
    // The hatchling belongs to the unit that cast the nest, not to the one carrying it.
    EXPECT_EQ(hatchling->m_OwnerPlayer.Get(), m_Caster);
    // It lives as long as the nest's active time, and with both locks set below it can use neither
    // its skills nor its ultimate.
    EXPECT_FLOAT_EQ(hatchling->LifeTime(), m_Nest->GetBuffActTime());
    EXPECT_TRUE(hatchling->m_Ai->LockSkillAttack());
    EXPECT_TRUE(hatchling->m_Ai->LockUltimate());
    EXPECT_EQ(hatchling->CardInst()->Level(), m_Caster->CardInst()->Level());
    EXPECT_EQ(m_Nest->TargetPlayer(), nullptr) << "the nest keeps no hold on its hatchlings";

    // The second repeat fills the nest, and the third finds it full: it is refused like the others
    // but changes neither the count nor the number of units.
    EXPECT_FALSE(Again());
    EXPECT_EQ(m_Nest->OverlapCount(), 2);
    EXPECT_EQ(Spawned(*m_Deck).size(), 2u);
    EXPECT_FALSE(Again()) << "at the stack limit";
    EXPECT_EQ(m_Nest->OverlapCount(), 2);
    EXPECT_EQ(Spawned(*m_Deck).size(), 2u) << "nothing more hatches";
}

// Hatchlings are numbered from the battle's reserved range: a random number could equal a real hero's.
TEST_F(WormNestTest, HatchlingsTakeSequenceNumbersFromTheReservedRange) {
    // The return values are ignored because both calls yield null; the two hatchlings are read
    // from the deck instead.
    Again();
    Again();
    const auto hatched = Spawned(*m_Deck);
    ASSERT_EQ(hatched.size(), 2u);
    for (NPlayer* hatchling : hatched) {
        EXPECT_TRUE(NCardManager::IsBattleSeq(hatchling->CardInst()->CardSeq()));
    }
    // Being in the range is not enough: two units with one number could not be told apart by it.
    EXPECT_NE(hatched[0]->CardInst()->CardSeq(), hatched[1]->CardInst()->CardSeq());
}

TEST_F(WormNestTest, APassiveNestStacksAsUsual) {
    // A row of its own, so the active nest from SetUp, also on this carrier, neither stacks with
    // it nor affects its count.
    EventKind(5, B::WormNest).m_BuffOverlapCount = 3;
    Commit();
    auto nest = Put(m_Carrier, 5, false, m_Caster);
    // Here the repeat is accepted and returned, and the ordinary stacking raises the count from 0
    // to 1 without hatching anything.
    EXPECT_TRUE(Put(m_Carrier, 5, false, m_Caster));
    EXPECT_EQ(nest->OverlapCount(), 1);
    EXPECT_TRUE(Spawned(*m_Deck).empty());
}

}  // namespace
}  // namespace buffhooks
