/*
 * Checks behaviours handed to a controller as configured objects instead of by class name, along
 * with the root motion an animator reports. A small two-state controller carries the behaviour
 * under test in its second state; the tests enter that state with Play and step by hand with
 * Update. The animators play copies that the tests cannot reach, so results are collected in
 * static members, which a test clears before it counts on them.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A behaviour configured with a label; each copy counts the entries it saw itself.
class LabelledBehaviour : public eng::ConfiguredBehaviour<LabelledBehaviour> {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo&, int) override {
        ++m_Entered;
        sm_Seen.push_back(animator.Owner().Name() + ":" + m_Label + ":" + std::to_string(m_Entered));
    }
    // Set on the configured object and found again in each copy's entries, which shows that
    // copying keeps the settings.
    std::string m_Label;
    int m_Entered = 0;
    static inline std::vector<std::string> sm_Seen;
};

// Counts the steps it was updated in; the second takes its update from the base it derives from.
class CountingBase : public eng::StateMachineBehaviour {
public:
    void OnStateUpdate(eng::Animator&, const eng::AnimatorStateInfo&, int) override { ++sm_Updates; }
    static inline int sm_Updates = 0;
};
// Declares no update of its own; the override comes from CountingBase, given as the base to derive
// from.
class CountingBehaviour : public eng::ConfiguredBehaviour<CountingBehaviour, CountingBase> {};

// Idle comes first and has no behaviour; lunge has the one passed in and moves 2 units a second
// along z. There are no transitions, so the state changes through Play. A null behaviour is put in
// as it is, which the refusal test uses.
std::shared_ptr<eng::AnimatorController> Controller(
    std::shared_ptr<const eng::StateMachineBehaviour> behaviour) {
    auto controller = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer layer;
    layer.defaultState = "idle";
    eng::AnimatorState idle;
    idle.name = "idle";
    eng::AnimatorState lunge;
    lunge.name = "lunge";
    lunge.rootMotionPerSecond = {0.0f, 0.0f, 2.0f};
    lunge.behaviours.push_back(std::move(behaviour));
    layer.states = {idle, lunge};
    controller->layers.push_back(layer);
    return controller;
}

class ConfiguredBehaviourTest : public testsupport::FrameTest {};

TEST_F(ConfiguredBehaviourTest, EachAnimatorPlaysItsOwnCopyOfTheConfiguredBehaviour) {
    LabelledBehaviour::sm_Seen.clear();
    auto configured = std::make_shared<LabelledBehaviour>();
    configured->m_Label = "spark";
    const auto controller = Controller(configured);
    ASSERT_EQ(controller->Validate(), "");
    auto* first = eng::SceneObject::Create("a")->AddComponent<eng::Animator>();
    auto* second = eng::SceneObject::Create("b")->AddComponent<eng::Animator>();
    ASSERT_TRUE(first->SetController(controller));
    ASSERT_TRUE(second->SetController(controller));
    for (int i = 0; i < 2; ++i) {
        first->Play("lunge");
        first->Update(0.1f);
        // Leaving for idle makes the next Play a new entry. The count then reaches 2, so the
        // animator keeps one copy between entries, while the second animator's copy starts at 1.
        first->Play("idle");
        first->Update(0.1f);
    }
    second->Play("lunge");
    second->Update(0.1f);
    EXPECT_EQ(LabelledBehaviour::sm_Seen, (std::vector<std::string>{"a:spark:1", "a:spark:2", "b:spark:1"}));
    EXPECT_EQ(configured->m_Entered, 0) << "the configured one is only the template";
}

// The update hook runs only for states with a behaviour that has an update step, as its class says.
TEST_F(ConfiguredBehaviourTest, AStateIsUpdatedEveryStepOnlyForABehaviourWithAnUpdate) {
    EXPECT_FALSE(LabelledBehaviour().StepsOnUpdate());
    EXPECT_TRUE(CountingBehaviour().StepsOnUpdate()) << "an update taken from the base counts";
    struct ByName : eng::StateMachineBehaviour {};
    EXPECT_TRUE(ByName().StepsOnUpdate()) << "a behaviour made by its name is not known, so asked";

    // The counter is static and keeps its value between tests.
    CountingBase::sm_Updates = 0;
    auto* animator = eng::SceneObject::Create("a")->AddComponent<eng::Animator>();
    ASSERT_TRUE(animator->SetController(Controller(std::make_shared<CountingBehaviour>())));
    animator->Update(0.1f);
    EXPECT_EQ(CountingBase::sm_Updates, 0) << "idle has no behaviour";
    animator->Play("lunge");
    for (int i = 0; i < 3; ++i) {
        animator->Update(0.1f);
    }
    EXPECT_EQ(CountingBase::sm_Updates, 3);
}

TEST_F(ConfiguredBehaviourTest, AnEmptyConfiguredBehaviourIsRefused) {
    auto controller = Controller(nullptr);
    EXPECT_NE(controller->Validate(), "");
}

TEST_F(ConfiguredBehaviourTest, TheAnimatorTellsTheRootMotionOfItsLastStepInWorldSpace) {
    auto* animator = eng::SceneObject::Create("unit")->AddComponent<eng::Animator>();
    animator->Owner().SetEulerAngles({0.0f, 90.0f, 0.0f});
    ASSERT_TRUE(animator->SetController(Controller(std::make_shared<LabelledBehaviour>())));
    animator->Play("lunge");
    animator->Update(0.5f);
    const eng::Vector3 delta = animator->DeltaPosition();
    // Lunge moves 2 units a second along its own z, so 0.5 s gives 1 unit, and the 90 degree turn
    // about y points it along world x.
    EXPECT_NEAR(delta.x, 1.0f, 1e-4f);
    EXPECT_NEAR(delta.z, 0.0f, 1e-4f);
    EXPECT_EQ(animator->Owner().Position(), (eng::Vector3{0.0f, 0.0f, 0.0f}))
        << "the animator never moves it";
    animator->SetSpeed(0.0f);
    animator->Update(0.5f);
    // The delta is that of the last step and not a running sum, or it would still read 1 along x.
    EXPECT_EQ(animator->DeltaPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f})) << "a frozen step moves nothing";
}

}  // namespace
