#include "client/battle/NBattleContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/AiFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

using aitest::AiFixture;

// Units of the AI fixture have no model, so no animators, until a test gives them one.
class AnimatorCallWaitTest : public AiFixture {
protected:
    // Frames until that many more fixed steps have run.
    static void RunSteps(int steps) {
        const std::int64_t target = eng::TaskScheduler::Get().FixedStepCount() + steps;
        ASSERT_TRUE(eng::testing::RunUntil(
            [&] { return eng::TaskScheduler::Get().FixedStepCount() >= target; }, 10 * steps + 10));
    }
    NPlayer* ModelLessUnit() {
        NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
        RunSteps(1);
        EXPECT_TRUE(unit->m_Ai->m_Animators.empty());
        return unit;
    }
    // The model arrives: an animator under the unit, not yet gathered.
    static eng::Animator& GiveModel(NPlayer& unit) {
        eng::SceneObject* model = eng::SceneObject::Create("Model");
        model->SetParent(&unit.Owner(), false);
        auto* animator = model->AddComponent<eng::Animator>();
        animator->SetController(NBattleContent::UnitController());
        return *animator;
    }
};

// Each kind of call made while the model still loads reaches the animators once they are there, and only
// then: the wait holds it as long as there are none.
TEST_F(AnimatorCallWaitTest, ACallMadeBeforeTheModelReachesItsAnimatorsOnceTheyAppear) {
    const auto cutScene = std::make_shared<eng::AnimatorController>(*NBattleContent::UnitController());
    struct Case {
        const char* name;
        std::function<void(NAiBase&)> call;
        std::function<bool(const eng::Animator&)> reached;
    };
    const Case cases[] = {
        {"integer", [](NAiBase& ai) { ai.AniState_Skill(2); },
         [](const eng::Animator& a) { return a.GetInteger("skill_Idx") == 2; }},
        {"float", [](NAiBase& ai) { ai.AniState_Speed(0.75f); },
         [](const eng::Animator& a) { return a.GetFloat("speed") == 0.75f; }},
        {"flag", [](NAiBase& ai) { ai.AniState_Death(true); },
         [](const eng::Animator& a) { return a.GetBool("death"); }},
        {"play", [](NAiBase& ai) { ai.PlayAniState("ultimate", 0, 0.0f); },
         [](const eng::Animator& a) { return a.GetCurrentAnimatorStateInfo(0).name == "ultimate"; }},
        {"controller", [&](NAiBase& ai) { ai.SetAnimatorController(cutScene); },
         [&](const eng::Animator& a) { return a.Controller() == cutScene; }},
    };
    for (const Case& c : cases) {
        NPlayer* unit = ModelLessUnit();
        c.call(*unit->m_Ai);
        EXPECT_EQ(unit->m_Ai->PendingAniCallCount(), 1u) << c.name;
        RunSteps(5);
        EXPECT_EQ(unit->m_Ai->PendingAniCallCount(), 1u) << c.name << ": still waiting without a model";
        const eng::Animator& animator = GiveModel(*unit);
        RunSteps(1);
        EXPECT_TRUE(c.reached(animator)) << c.name;
        EXPECT_EQ(unit->m_Ai->PendingAniCallCount(), 0u) << c.name;
        EXPECT_EQ(unit->m_Ai->m_Animators.size(), 1u) << c.name << ": the wait gathered the model's animator";
    }
}

// A controller swap clears the parameters, so the order shows: asked swap first and parameter second, the
// parameter survives; the other way round it does not.
TEST_F(AnimatorCallWaitTest, WaitingCallsKeepTheOrderTheyWereMadeIn) {
    const auto cutScene = std::make_shared<eng::AnimatorController>(*NBattleContent::UnitController());
    struct Case {
        const char* name;
        bool swapFirst;
        int skillIdx;
    };
    const Case cases[] = {{"swap, then parameter", true, 3}, {"parameter, then swap", false, 0}};
    for (const Case& c : cases) {
        NPlayer* unit = ModelLessUnit();
        NAiBase& ai = *unit->m_Ai;
        if (c.swapFirst) {
            ai.SetAnimatorController(cutScene);
            ai.AniState_Skill(3);
        } else {
            ai.AniState_Skill(3);
            ai.SetAnimatorController(cutScene);
        }
        RunSteps(2);
        const eng::Animator& animator = GiveModel(*unit);
        RunSteps(1);
        EXPECT_EQ(animator.Controller(), cutScene) << c.name;
        EXPECT_EQ(animator.GetInteger("skill_Idx"), c.skillIdx) << c.name;
    }
}

// A newer call of the same kind replaces the one waiting, and a call that reaches the animators at once (the
// model's arrival gathered them) stops the older one waiting, which would otherwise land over it.
TEST_F(AnimatorCallWaitTest, ANewerCallOfTheSameKindWinsOverOneStillWaiting) {
    {
        NPlayer* unit = ModelLessUnit();
        NAiBase& ai = *unit->m_Ai;
        ai.AniState_Speed(0.5f);
        ai.AniState_Speed(1.5f);
        ai.AniState_Skill(1);
        EXPECT_EQ(ai.PendingAniCallCount(), 2u) << "one speed and one skill call wait";
        const eng::Animator& animator = GiveModel(*unit);
        RunSteps(1);
        EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.5f);
        EXPECT_EQ(animator.GetInteger("skill_Idx"), 1);
    }
    {
        NPlayer* unit = ModelLessUnit();
        NAiBase& ai = *unit->m_Ai;
        ai.AniState_Speed(0.5f);
        const eng::Animator& animator = GiveModel(*unit);
        ai.InitAi();  // as the model's arrival does
        ai.AniState_Speed(1.5f);
        EXPECT_EQ(ai.PendingAniCallCount(), 0u);
        RunSteps(3);
        EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.5f) << "the older call stayed stopped";
    }
}

// A unit that never gets a model gives its calls up after the bound, however often it is asked: the calls
// waiting never outnumber their kinds and no task of them outlives the wait.
TEST_F(AnimatorCallWaitTest, AUnitThatNeverGetsAModelStopsWaitingWithinTheBound) {
    NPlayer* unit = ModelLessUnit();
    NAiBase& ai = *unit->m_Ai;
    const std::size_t tasksBefore = eng::TaskScheduler::Get().RunningCount();
    for (int step = 0; step < 3 * NAiBase::kAniCallWaitSteps; ++step) {
        RunSteps(1);
        ai.NavSpeed(1.0f);  // the run parameter, every frame, as a walking unit's AI asks it
        ai.AniState_Skill(step % 2);
        ai.PlayAniState("idle", 0, 0.0f);
        EXPECT_EQ(ai.PendingAniCallCount(), 3u);
        EXPECT_EQ(eng::TaskScheduler::Get().RunningCount(), tasksBefore + 3);
    }
    RunSteps(NAiBase::kAniCallWaitSteps - 1);
    EXPECT_EQ(ai.PendingAniCallCount(), 3u) << "the last calls still wait within the bound";
    RunSteps(1);
    EXPECT_EQ(ai.PendingAniCallCount(), 0u);
    EXPECT_EQ(eng::TaskScheduler::Get().RunningCount(), tasksBefore);
    // Their model coming later does not bring back the calls given up.
    const eng::Animator& animator = GiveModel(*unit);
    RunSteps(2);
    EXPECT_EQ(animator.GetInteger("skill_Idx"), 0);
}

// A unit rebuilt while its new model loads (a costume tried on in the wardrobe): the model let go is only
// destroyed at the frame's end, and the rebuild does not take its animator for the unit's, so the stand and
// idle calls the rebuild makes wait for the new model instead of going to the one on its way out.
TEST_F(AnimatorCallWaitTest, ARebuildWhileTheNewModelLoadsKeepsItsCallsForThatModel) {
    NPlayer* unit = ModelLessUnit();
    eng::Animator& old = GiveModel(*unit);
    unit->m_Ai->InitAi();
    ASSERT_EQ(unit->m_Ai->m_Animators.size(), 1u);
    unit->ClearModel();
    eng::World::Destroy(&old.Owner());
    unit->m_Ai->BuildAi(nullptr);
    unit->m_Ai->AniState_Skill(2);
    EXPECT_EQ(unit->m_Ai->PendingAniCallCount(), 1u) << "the call went to the model let go";
    // The frame of the rebuild ends: the model let go is destroyed.
    eng::World::Get().ProcessDestroys();
    RunSteps(2);
    const eng::Animator& arrived = GiveModel(*unit);
    RunSteps(1);
    EXPECT_EQ(arrived.GetInteger("skill_Idx"), 2);
    EXPECT_EQ(unit->m_Ai->PendingAniCallCount(), 0u);
}

// A disabled AI defers no integer call; an object out of the scene defers none at all (a task could not
// start there), and neither complains; a call waiting ends when its object is switched off.
TEST_F(AnimatorCallWaitTest, AnInactiveUnitDefersNothing) {
    eng::testing::LogCapture log;
    NPlayer* disabled = ModelLessUnit();
    disabled->m_Ai->SetEnabled(false);
    disabled->m_Ai->AniState_Skill(2);
    EXPECT_EQ(disabled->m_Ai->PendingAniCallCount(), 0u);
    disabled->m_Ai->AniState_Speed(1.0f);
    EXPECT_EQ(disabled->m_Ai->PendingAniCallCount(), 1u) << "the other setters wait on a disabled AI";

    NPlayer* hidden = ModelLessUnit();
    hidden->Owner().SetActive(false);
    hidden->m_Ai->AniState_Speed(1.0f);
    hidden->m_Ai->AniState_Death(true);
    hidden->m_Ai->PlayAniState("idle", 0, 0.0f);
    EXPECT_EQ(hidden->m_Ai->PendingAniCallCount(), 0u);

    // A call already waiting ends with its object's deactivation.
    NPlayer* leaving = ModelLessUnit();
    leaving->m_Ai->AniState_Speed(1.0f);
    EXPECT_EQ(leaving->m_Ai->PendingAniCallCount(), 1u);
    leaving->Owner().SetActive(false);
    EXPECT_EQ(leaving->m_Ai->PendingAniCallCount(), 0u);
    for (const auto& line : log.Lines()) {
        EXPECT_LT(line.level, eng::LogLevel::Warning) << line.text;
    }
}

}  // namespace
