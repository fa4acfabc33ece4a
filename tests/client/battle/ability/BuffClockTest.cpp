// A buff's clock: its time runs out on its duration (the act duration when activated), an overlap level
// left takes the expiry instead, and the lifetime kind decides whether a buff outlives its time. The
// durations a cleanse could shorten follow the holder's Strong, DoubleBlade and Fragility.
#include "tests/client/battle/ability/BuffFixture.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;

// A buff that counts the overlap levels its clock dropped and may force its own end in its step.
class CountingBuff : public NBuffInstance {
public:
    // UpdateBuff calls this step, and a mark set here is honoured by that same call.
    void ProcessUpdate() override {
        ++m_Steps;
        if (m_ForceInStep) {
            SetForceDelete(true);
        }
    }
    // Counts calls, not levels: a stackable buff that loses 3 levels at once still adds 1.
    void OnBuffNotify_OverLapDec() override { ++m_Decs; }
    int m_Steps = 0;
    int m_Decs = 0;
    bool m_ForceInStep = false;
};

// Tests follow one order: Row describes a buff and returns its type row for further flags, Commit
// puts the rows into the tables, and Give then hands a buff to a unit by its id.
class BuffClockTest : public buffs::BuffFixture {};

TEST_F(BuffClockTest, EachLifetimeKindEndsAsItsRulesSay) {
    struct Case {
        const char* name;
        NBuffUse use;
        float time;
        float actTime;
        bool activated;
        bool stack;
        int overlap;
        std::uint8_t phase;
        bool forced;
        float elapsed;
        bool stays;
        int overlapAfter;
        bool forcedAfter;
        int decs;
    };
    // The time limit is inclusive: 0.75 of 1 s stays, exactly 1 s ends. A level left pays for an
    // expiry or a force and clears the mark, so a forced buff at level 1 stays at level 0. An
    // activated buff differs: when forced it ends with its level untouched, and when its act time
    // runs out at level 0 it ends with the mark set.
    const Case cases[] = {
        {"duration running", NBuffUse::Duration, 1.0f, 0.0f, false, false, 0, 1, false, 0.75f, true, 0, false,
         0},
        {"duration run out", NBuffUse::Duration, 1.0f, 0.0f, false, false, 0, 1, false, 1.0f, false, 0, false,
         0},
        {"duration 0 never runs out", NBuffUse::Duration, 0.0f, 0.0f, false, false, 0, 1, false, 50.0f, true,
         0, false, 0},
        {"duration 0 ends when forced", NBuffUse::Duration, 0.0f, 0.0f, false, false, 0, 1, true, 0.0f, false,
         0, true, 0},
        {"permanent outlives its time", NBuffUse::Permanent, 1.0f, 0.0f, false, false, 0, 1, false, 5.0f,
         true, 0, false, 0},
        {"permanent ends when forced", NBuffUse::Permanent, 1.0f, 0.0f, false, false, 0, 1, true, 0.0f, false,
         0, true, 0},
        {"permanent loses a level per time", NBuffUse::Permanent, 1.0f, 0.0f, false, false, 2, 1, false, 1.0f,
         true, 1, false, 1},
        {"untimed outlives its time", NBuffUse::None, 1.0f, 0.0f, false, false, 0, 1, false, 5.0f, true, 0,
         false, 0},
        {"phase 1 ends like a duration", NBuffUse::Phase, 1.0f, 0.0f, false, false, 0, 1, false, 1.0f, false,
         0, false, 0},
        {"phase 2 outlives its time", NBuffUse::Phase, 1.0f, 0.0f, false, false, 0, 2, false, 1.0f, true, 0,
         false, 0},
        {"stackable loses all levels at once", NBuffUse::Duration, 1.0f, 0.0f, false, true, 3, 1, false, 1.0f,
         false, 0, true, 1},
        {"non-stackable drops one level", NBuffUse::Duration, 1.0f, 0.0f, false, false, 3, 1, false, 1.0f,
         true, 2, false, 1},
        {"forcing drops one level of a held buff", NBuffUse::Duration, 10.0f, 0.0f, false, false, 1, 1, true,
         0.0f, true, 0, false, 1},
        {"activated runs on its act time", NBuffUse::Duration, 1.0f, 5.0f, true, false, 0, 1, false, 2.0f,
         true, 0, false, 0},
        {"activated act time run out", NBuffUse::Duration, 10.0f, 1.0f, true, false, 0, 1, false, 1.0f, false,
         0, true, 0},
        {"activated forced ends at any level", NBuffUse::Duration, 10.0f, 5.0f, true, false, 1, 1, true, 0.0f,
         false, 1, true, 0},
        {"activated without act time stays", NBuffUse::Permanent, 1.0f, 0.0f, true, false, 0, 1, false, 9.0f,
         true, 0, false, 0},
        {"activated run out drops a level", NBuffUse::Duration, 10.0f, 1.0f, true, false, 2, 1, false, 1.0f,
         true, 1, false, 1},
    };
    // Both loops count up from 100 in the same order, so case n finds its own row under id 100 +
    // n. All rows must exist before Commit, which is why they are made in a loop of their own.
    int id = 100;
    for (const Case& c : cases) {
        NBuffTypeData& type =
            Row({.id = ++id, .type = NBuffType::AD, .use = c.use, .time = c.time, .actTime = c.actTime});
        type.m_StackAble = c.stack;
    }
    Commit();
    NPlayer* unit = MakeUnit();
    // A frame of length 0 adds nothing to the clock, so UpdateBuff judges exactly the elapsed time
    // that the case sets.
    Frame(0.0f);
    id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto buff = std::make_shared<CountingBuff>();
        Give(unit, ++id, c.activated, nullptr, nullptr, nullptr, buff);
        // The state is set after Give because initialising puts the clock back to 0 and the phase
        // back to 1.
        buff->SetOverlapCount(c.overlap);
        buff->SetBuffPhase(c.phase);
        buff->SetForceDelete(c.forced);
        buff->SetProcTime(c.elapsed);
        EXPECT_EQ(buff->UpdateBuff(), c.stays);
        EXPECT_EQ(buff->OverlapCount(), c.overlapAfter);
        EXPECT_EQ(buff->ForceDelete(), c.forcedAfter);
        EXPECT_EQ(buff->m_Decs, c.decs);
        // A stackable buff is left out because it ends with its levels, and a buff that ended has
        // no clock to restart.
        if (c.decs > 0 && !c.stack && c.stays) {
            EXPECT_EQ(buff->ProcTime(), 0.0f) << "the clock restarts for the levels left";
        }
    }
}

TEST_F(BuffClockTest, TheClockFollowsScaledFrameTimeAndTheStepCountsAtOnce) {
    Row({.id = 1, .type = NBuffType::AD, .use = NBuffUse::Duration, .time = 1.0f});
    Commit();
    NPlayer* unit = MakeUnit();
    auto buff = std::make_shared<CountingBuff>();
    Give(unit, 1, false, nullptr, nullptr, nullptr, buff);
    // The second mark starts at 1, ahead of the clock, and stands at 2 once the clock has reached
    // 1 s.
    EXPECT_EQ(buff->ProcTimeSec(), 1.0f);
    for (int i = 0; i < 3; ++i) {
        Frame(0.25f);
        EXPECT_TRUE(buff->UpdateBuff()) << "frame " << i;
    }
    // A paused game stands the clock still.
    eng::Time::SetTimeScale(0.0f);
    // With a time scale of 0 this frame adds nothing: the clock stays at the 0.75 s of the three
    // frames before it, and the buff lives on.
    Frame(0.25f);
    EXPECT_TRUE(buff->UpdateBuff());
    EXPECT_FLOAT_EQ(buff->ProcTime(), 0.75f);
    eng::Time::SetTimeScale(1.0f);
    // The scale is back at 1, so this quarter brings the clock to exactly 1 s, which ends the
    // buff.
    Frame(0.25f);
    EXPECT_FALSE(buff->UpdateBuff());
    EXPECT_FLOAT_EQ(buff->ProcTimeSec(), 2.0f);
    // Three running frames, the paused one and the last one make 5: the step also runs while the
    // clock stands still and in the call that ends the buff.
    EXPECT_EQ(buff->m_Steps, 5);

    // A buff kind that forces its end in its own step ends in that step.
    auto forced = std::make_shared<CountingBuff>();
    Give(unit, 1, false, nullptr, nullptr, nullptr, forced);
    forced->m_ForceInStep = true;
    // The clock is at 0.25 of 1 s here, so the end can come only from the mark set in the step.
    Frame(0.25f);
    EXPECT_FALSE(forced->UpdateBuff());
}

TEST_F(BuffClockTest, CleansableDurationsFollowStrongDoubleBladeAndFragility) {
    constexpr int kStrong = 1;
    constexpr int kDoubleBlade = 2;
    constexpr int kFragility = 3;
    Row({.id = kStrong, .type = NBuffType::Strong, .use = NBuffUse::Permanent, .persent = 100.0f});
    Row({.id = kDoubleBlade, .type = NBuffType::DoubleBlade, .use = NBuffUse::Permanent, .persent = 50.0f});
    Row({.id = kFragility, .type = NBuffType::Fragility, .use = NBuffUse::Permanent, .persent = 30.0f});
    struct Case {
        const char* name;
        NBuffType type;
        bool cleanAble;
        bool actCleanAble;
        bool hardCC;
        bool activated;
        bool strong;
        bool doubleBlade;  // an activated DoubleBlade adds its percent; an idle one adds nothing
        bool fragility;
        float duration;
        float actDuration;
    };
    // Strong takes off half its percent, and the lengthening percents are added together first: 10
    // x (1 - 100 / 200) = 5, 10 x (1 + 0.5 + 0.3) = 18, and with Strong and DoubleBlade 10 x 0.5 x
    // 1.5 = 7.5. An idle buff is judged by its cleansable flag, an activated one by the
    // act-cleansable and hard control flags. Hard control alone lowers Duration() to 5 and leaves
    // ActDuration() at 10.
    const Case cases[] = {
        {"no Strong", NBuffType::Stun, true, false, false, false, false, false, false, 10.0f, 10.0f},
        {"Strong 100 halves a cleansable buff", NBuffType::Stun, true, false, false, false, true, false,
         false, 5.0f, 5.0f},
        {"airborne keeps its time", NBuffType::Airbone, true, false, false, false, true, true, true, 10.0f,
         10.0f},
        {"forced jail keeps its time", NBuffType::ForceJail, true, false, false, false, true, false, false,
         10.0f, 10.0f},
        {"not cleansable keeps its time", NBuffType::Stun, false, true, true, false, true, true, true, 10.0f,
         10.0f},
        {"DoubleBlade and Fragility lengthen", NBuffType::Stun, true, false, false, false, false, true, true,
         18.0f, 18.0f},
        {"both ways at once", NBuffType::Stun, true, false, false, false, true, true, false, 7.5f, 7.5f},
        {"hard control shortens the act's duration only", NBuffType::Stun, false, false, true, true, true,
         false, false, 5.0f, 10.0f},
        {"act-cleansable shortens both", NBuffType::Stun, false, true, false, true, true, false, false, 5.0f,
         5.0f},
        {"an act of a cleansable type is not shortened", NBuffType::Stun, true, false, false, true, true,
         false, false, 10.0f, 10.0f},
    };
    int id = 100;
    for (const Case& c : cases) {
        NBuffTypeData& type = Row({.id = ++id, .type = c.type, .time = 10.0f, .actTime = 10.0f});
        type.m_CleanAble = c.cleanAble;
        type.m_ActCleanAble = c.actCleanAble;
        type.m_HardCC = c.hardCC;
    }
    Commit();
    id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new unit for each case keeps the Strong, DoubleBlade or Fragility of one case from
        // changing the durations of the next.
        NPlayer* unit = MakeUnit();
        if (c.strong) {
            Give(unit, kStrong);
        }
        if (c.doubleBlade) {
            // The unit holds one activated and one idle DoubleBlade. If the idle one counted too,
            // the case with Fragility would give 10 x 2.3 = 23 instead of 18.
            Give(unit, kDoubleBlade, true);
            Give(unit, kDoubleBlade, false);
        }
        if (c.fragility) {
            Give(unit, kFragility);
        }
        const std::shared_ptr<NBuffInstance> buff = Give(unit, ++id, c.activated);
        // The getters work the length out from the buffs the unit holds, while the stored field
        // keeps 10. Writing the result back would apply Strong again at each reading.
        EXPECT_FLOAT_EQ(buff->Duration(), c.duration);
        EXPECT_FLOAT_EQ(buff->ActDuration(), c.actDuration);
        EXPECT_FLOAT_EQ(buff->m_Duration, 10.0f) << "the stored duration stays as the row gave it";
    }
}

TEST_F(BuffClockTest, StrongIsReadAfreshAndNeverLengthensABuff) {
    constexpr int kStrong = 1;
    constexpr int kWeak = 2;
    Row({.id = kStrong, .type = NBuffType::Strong, .use = NBuffUse::Permanent, .persent = 60.0f});
    Row({.id = kWeak, .type = NBuffType::Strong, .use = NBuffUse::Permanent, .persent = -80.0f});
    Row({.id = 3, .type = NBuffType::Slow, .time = 10.0f}).m_CleanAble = true;
    Commit();
    NPlayer* unit = MakeUnit();
    const std::shared_ptr<NBuffInstance> slow = Give(unit, 3);
    EXPECT_FLOAT_EQ(slow->Duration(), 10.0f);
    const std::shared_ptr<NBuffInstance> strong = Give(unit, kStrong);
    // Strong 60 takes off 30 percent: 10 x (1 - 60 / 200) = 7.
    EXPECT_FLOAT_EQ(slow->Duration(), 7.0f) << "a Strong gained later counts at once";
    Give(unit, kWeak);
    // The total is now 60 - 80 = -20. Without the floor at 0 it would lengthen the buff to 11.
    EXPECT_FLOAT_EQ(slow->Duration(), 10.0f) << "a Strong total below 0 counts as 0";
    // The clock reads the same shortened time.
    unit->m_Ability->SetBuffInstList({strong, slow});
    slow->SetProcTime(7.0f);
    Frame(0.0f);
    EXPECT_FALSE(slow->UpdateBuff());
}

TEST_F(BuffClockTest, AFreshInstanceStartsCleanAndARefreshKeepsTheLevels) {
    Row({.id = 1, .type = NBuffType::AD, .time = 4.0f, .actTime = 2.0f});
    Commit();
    NPlayer* unit = MakeUnit();
    const std::shared_ptr<NBuffInstance> buff = Give(unit, 1);
    EXPECT_EQ(buff->BuffPhase(), 1);
    EXPECT_EQ(buff->OverlapCount(), 0);
    EXPECT_FALSE(buff->ForceDelete());
    EXPECT_FLOAT_EQ(buff->m_Duration, 4.0f);
    EXPECT_FLOAT_EQ(buff->m_ActDuration, 2.0f);
    // Initialising again (a re-act) starts the clocks afresh and keeps levels, marks and working values.
    buff->SetOverlapCount(2);
    buff->SetForceDelete(true);
    buff->m_BuffValue = 7.0f;
    buff->SetProcTime(3.0f);
    buff->SetBuffPhase(3);
    // The clock goes from 3 back to 0 and the phase from 3 to 1, while level 2, the force mark and
    // the value 7 survive. A caller that wants the buff to live on must therefore clear the mark
    // itself.
    buff->InitBuffInst(unit->m_Ability.Get(), unit, nullptr, m_Data->FindBuffData(1), nullptr, nullptr,
                       eng::Vector3{0.0f}, true);
    EXPECT_EQ(buff->ProcTime(), 0.0f);
    EXPECT_EQ(buff->ProcTimeSec(), 1.0f);
    EXPECT_EQ(buff->BuffPhase(), 1);
    EXPECT_TRUE(buff->BuffActivate());
    EXPECT_EQ(buff->OverlapCount(), 2);
    EXPECT_TRUE(buff->ForceDelete());
    EXPECT_EQ(buff->m_BuffValue, 7.0f);
    // The list holds the instance itself, as a shared pointer to the same object.
    const NAbilityBase::BuffList except = buff->GetExceptBuffInst();
    ASSERT_EQ(except.size(), 1u);
    EXPECT_EQ(except[0], buff);
    // This instance lives on the stack with no shared pointer owning it, so there is nothing to
    // put in the list and it comes back empty.
    NBuffInstance unowned;
    EXPECT_TRUE(unowned.GetExceptBuffInst().empty());
    // Without a row the stored durations stay.
    buff->InitBuffInst(unit->m_Ability.Get(), unit, nullptr, nullptr, nullptr, nullptr, eng::Vector3{0.0f},
                       false);
    EXPECT_FLOAT_EQ(buff->m_Duration, 4.0f);
    EXPECT_EQ(buff->GetBuffTypeIndex(), 0);
    EXPECT_FALSE(buff->IsStack());
}

// The clock reads the kind, lifetime kind, stack flag and cleanse flags of the type row the instance was last
// initialised with: an instance initialised again over another row follows the new row at once.
TEST_F(BuffClockTest, InitialisingAgainOverAnotherRowTakesItsKindAndFlags) {
    constexpr int kStrong = 1;
    constexpr int kTimed = 2;
    constexpr int kLasting = 3;
    Row({.id = kStrong, .type = NBuffType::Strong, .use = NBuffUse::Permanent, .persent = 100.0f});
    NBuffTypeData& timed = Row({.id = kTimed, .type = NBuffType::Slow, .use = NBuffUse::Duration, .time = 10.0f});
    timed.m_StackAble = true;
    timed.m_CleanAble = true;
    Row({.id = kLasting, .type = NBuffType::AD, .use = NBuffUse::Permanent, .time = 10.0f});
    Commit();
    NPlayer* unit = MakeUnit();
    // Strong 100 halves a cleansable duration, so the expected 5 or 10 shows whether the cleanse
    // flag of the current row is being read.
    Give(unit, kStrong);
    Frame(0.0f);
    const std::shared_ptr<NBuffInstance> buff = Give(unit, kTimed);
    struct Case {
        const char* name;
        int row;  // 0: no row
        NBuffType kind;
        bool stack;
        float duration;
        bool staysAt20s;
    };
    // One instance passes through all the cases, so their order matters: the third must undo what
    // the second set. The last takes its 10 s from the row before it, and with no type row it is
    // not shortened and does not end on time.
    const Case cases[] = {
        {"timed, stackable, cleansable", kTimed, NBuffType::Slow, true, 5.0f, false},
        {"lasting, single, not cleansable", kLasting, NBuffType::AD, false, 10.0f, true},
        {"timed again", kTimed, NBuffType::Slow, true, 5.0f, false},
        {"no row", 0, NBuffType::None, false, 10.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buff->InitBuffInst(unit->m_Ability.Get(), unit, nullptr, c.row ? m_Data->FindBuffData(c.row) : nullptr,
                           nullptr, nullptr, eng::Vector3{0.0f}, false);
        // Initialising again keeps the force mark, so one left by an earlier case would end the
        // lasting buff here. Clearing it leaves the clock as the sole reason to end.
        buff->SetForceDelete(false);
        EXPECT_EQ(buff->GetBuffType(), c.kind);
        EXPECT_EQ(buff->IsStack(), c.stack);
        EXPECT_FLOAT_EQ(buff->Duration(), c.duration);
        // 20 s lies past both the shortened 5 s and the full 10 s, so whether the buff stays
        // depends on its lifetime kind and not on its length.
        buff->SetProcTime(20.0f);
        EXPECT_EQ(buff->UpdateBuff(), c.staysAt20s);
    }
}

}  // namespace
