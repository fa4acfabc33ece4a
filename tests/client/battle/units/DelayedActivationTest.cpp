/*
 * Checks that a delayed effect object stays off for its delay and then comes on, alone or with the
 * tree below it. The tests build their objects asleep, set the delays and only then wake them,
 * because waking is what schedules the start. Several then run the clock to one step before the
 * expected moment and on to the moment itself, which pins the switch to a single frame. Others
 * stop the clock, cancel the start or change the speed, to show what the pending start depends on.
 */
#include "client/battle/units/effects/NcDelayActive.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

namespace {

// Binary fractions, so that the clock lands on every delay exactly.
constexpr float kStep = 1.0f / 32.0f;

class DelayedActivationTest : public testsupport::FrameTest {
protected:
    // Runs until the game clock has reached the time (in whole steps).
    static void RunTo(float seconds) {
        // The half step of slack absorbs rounding in the clock: from zero, a target of 0.5 takes
        // 16 frames of 0.03125, and a clock a hair short of it does not cost a 17th. The time is
        // absolute, so a moment already reached runs no frame.
        while (eng::Time::TimeSinceStart() + kStep / 2 < seconds) {
            eng::testing::RunFrames(1, kStep);
        }
    }
};

// An effect object built like a template: the components configured first, the tree woken at the end.
NcDelayActive* AddDelayed(eng::SceneObject* object, float delay, bool recursive = true) {
    auto* delayed = object->AddComponent<NcDelayActive>();
    delayed->m_fDelayTime = delay;
    delayed->m_bActiveRecursively = recursive;
    return delayed;
}

// An effect with a plain part below it, woken with its delay.
NcDelayActive* SpawnDelayed(float delay, bool recursive = true) {
    eng::SceneObject* effect = eng::SceneObject::Create("Effect");
    eng::SceneObject::Create("Part", effect);
    // The effect sleeps before the component goes on, so that waking sees the delay AddDelayed has
    // set and not the default.
    effect->SetActive(false);
    NcDelayActive* delayed = AddDelayed(effect, delay, recursive);
    effect->SetActive(true);
    return delayed;
}

TEST_F(DelayedActivationTest, AnEffectTurnsOnWithItsSubTreeAfterItsDelay) {
    NcDelayActive* delayed = SpawnDelayed(0.5f);
    eng::SceneObject* effect = &delayed->Owner();
    eng::SceneObject* part = effect->GetChild(0);

    // Waking has already switched the effect off again and left a start pending. The part is off
    // in its own right, because the delay is recursive.
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(part->ActiveSelf());
    EXPECT_TRUE(delayed->IsAddedInvoke());
    // 0.46875 is 15 steps, one short of the delay.
    RunTo(0.46875f);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(delayed->IsStarted());
    RunTo(0.5f);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_TRUE(part->ActiveInHierarchy());
    EXPECT_TRUE(delayed->IsStarted());
    EXPECT_NEAR(delayed->m_fStartedTime, 0.5f, 1e-4f);
}

TEST_F(DelayedActivationTest, DelayedChildrenWaitForEveryDelayAboveThemAddedUp) {
    eng::SceneObject* effect = eng::SceneObject::Create("Effect");
    effect->SetActive(false);
    eng::SceneObject* middle = eng::SceneObject::Create("Middle", effect);
    eng::SceneObject* leaf = eng::SceneObject::Create("Leaf", middle);
    eng::SceneObject* plain = eng::SceneObject::Create("Plain", middle);
    // Each delay counts from the start of the one above: the effect comes on at 0.25, the middle
    // at 0.25 + 0.5 = 0.75 and the leaf at 0.75 + 0.375 = 1.125.
    AddDelayed(effect, 0.25f);
    NcDelayActive* middleDelay = AddDelayed(middle, 0.5f);
    NcDelayActive* leafDelay = AddDelayed(leaf, 0.375f);

    // Nothing has started yet: the leaf would wait for all three.
    EXPECT_FLOAT_EQ(leafDelay->GetParentDelayTime(true), 0.75f);
    EXPECT_FLOAT_EQ(leafDelay->GetParentDelayTime(false), 0.75f);

    effect->SetActive(true);
    RunTo(0.25f);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_FALSE(middle->ActiveSelf());
    // A started ancestor ends the walk; the unstarted one below it still counts.
    EXPECT_FLOAT_EQ(leafDelay->GetParentDelayTime(true), 0.5f);
    // With false the started effect counts too, so the sum stays 0.25 + 0.5; with true its 0.25
    // has dropped out.
    EXPECT_FLOAT_EQ(leafDelay->GetParentDelayTime(false), 0.75f);

    RunTo(0.75f);
    EXPECT_TRUE(middleDelay->IsStarted());
    EXPECT_TRUE(plain->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveSelf());
    RunTo(1.09375f);
    EXPECT_FALSE(leaf->ActiveSelf());
    RunTo(1.125f);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leafDelay->IsStarted());
}

TEST_F(DelayedActivationTest, ANonRecursiveDelaySwitchesOnlyItsObject) {
    eng::SceneObject* effect = &SpawnDelayed(0.125f, false)->Owner();
    eng::SceneObject* part = effect->GetChild(0);
    EXPECT_FALSE(effect->ActiveSelf());
    // The part keeps its own flag and is hidden only by its parent, so it shows again without
    // being switched.
    EXPECT_TRUE(part->ActiveSelf());
    RunTo(0.125f);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_TRUE(part->ActiveInHierarchy());
}

TEST_F(DelayedActivationTest, TheStartWaitsWhileTheGameClockStands) {
    eng::SceneObject* effect = &SpawnDelayed(0.125f)->Owner();
    // The 60 frames add nothing to the delay. Of the four steps that 0.125 needs, three leave it
    // at 0.09375 and the fourth completes it. Frames are counted here because RunTo waits for the
    // clock.
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(60, kStep);
    EXPECT_FALSE(effect->ActiveSelf());
    eng::Time::SetTimeScale(1.0f);
    eng::testing::RunFrames(3, kStep);
    EXPECT_FALSE(effect->ActiveSelf());
    eng::testing::RunFrames(1, kStep);
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(DelayedActivationTest, AnAliveTimeSwitchesTheEffectOffAgain) {
    NcDelayActive* delayed = SpawnDelayed(0.125f);
    eng::SceneObject* effect = &delayed->Owner();
    // Waking clears the alive time; the effect's owner sets it afterwards.
    EXPECT_EQ(delayed->m_fAliveTime, 0.0f);
    delayed->m_fAliveTime = 0.25f;
    // The state is true while the start is still pending, and turns false only once the alive time
    // has run out.
    EXPECT_TRUE(delayed->GetAnimationState());
    RunTo(0.125f);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_TRUE(delayed->GetAnimationState());
    // The alive time runs from the start, not from the waking: 0.125 + 0.25 = 0.375. The effect is
    // still on at that moment and off one step later.
    RunTo(0.375f);
    EXPECT_TRUE(effect->ActiveSelf());
    RunTo(0.40625f);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(delayed->GetAnimationState());
}

TEST_F(DelayedActivationTest, ACancelledStartNeverComes) {
    NcDelayActive* delayed = SpawnDelayed(0.125f);
    eng::SceneObject* effect = &delayed->Owner();
    delayed->CancelDelayActive();
    EXPECT_FALSE(delayed->IsAddedInvoke());
    RunTo(1.0f);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(delayed->IsStarted());
}

TEST_F(DelayedActivationTest, ASpeedChangeShortensTheDelay) {
    eng::SceneObject* effect = eng::SceneObject::Create("Effect");
    effect->SetActive(false);
    NcDelayActive* delayed = AddDelayed(effect, 0.5f);
    // The speed divides the delay, 0.5 / 2 = 0.25. It is changed before the waking, so the start
    // is scheduled with the shorter delay.
    delayed->OnUpdateEffectSpeed(2.0f, false);
    EXPECT_FLOAT_EQ(delayed->m_fDelayTime, 0.25f);
    // A speed of zero leaves the delay as it was.
    delayed->OnUpdateEffectSpeed(0.0f, true);
    EXPECT_FLOAT_EQ(delayed->m_fDelayTime, 0.25f);
    effect->SetActive(true);
    RunTo(0.21875f);
    EXPECT_FALSE(effect->ActiveSelf());
    RunTo(0.25f);
    EXPECT_TRUE(effect->ActiveSelf());
}

}  // namespace
