/*
 * Drives the animator and the simple clip player through hand-built controllers and fixed frame
 * steps, then compares the state, time, log and journal they leave. Events and behaviours write
 * into one shared journal, so the order of their calls can be compared as a list. The fixture
 * registers the journalling behaviour before a controller names it and clears the journal before
 * each test. The sleep tests pair an animator stepped by the frames with a disabled twin updated
 * by hand, and demand exactly equal times.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorMoveReceiver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using eng::Animator;
using eng::AnimatorConditionMode;
using eng::AnimatorController;
using eng::AnimatorParameterType;
using eng::OperationArg;
using eng::SceneObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// A global, because the animators make these behaviours from their class names and the tests hold
// no pointer to them. Entries outlive a test, so SetUp empties the list.
std::vector<std::string> g_Journal;

// Takes the animation events and the root motion of the unit model.
class UnitModel : public eng::Component, public eng::AnimatorMoveReceiver {
    ENG_CLASS(UnitModel, eng::Component)
public:
    void PlayFootEvent(int index) { g_Journal.push_back("foot" + std::to_string(index)); }
    void OnHit() { g_Journal.push_back("hit"); }
    void OnAnimatorMove(Animator&, const eng::Vector3& delta) override { moved += delta; }
    eng::Vector3 moved{0.0f};
};

class StateJournal : public eng::StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const eng::AnimatorStateInfo& state, int) override {
        g_Journal.push_back("enter " + state.name);
    }
    void OnStateExit(Animator&, const eng::AnimatorStateInfo& state, int) override {
        g_Journal.push_back("exit " + state.name);
    }
};

// Sets "speed" above the run threshold on the idle state's fifth update, from inside the step.
class SpeedUpOnFifthUpdate : public eng::StateMachineBehaviour {
public:
    void OnStateUpdate(Animator& animator, const eng::AnimatorStateInfo&, int) override {
        // Compares for equality, so the write happens once. Later updates, when the test has
        // brought the animator back to idle, do not push it into run again.
        if (++updates == 5) {
            animator.SetFloat("speed", 1.0f);
        }
    }
    int updates = 0;
};

// On its animator's event, sets "speed" on another animator (below what takes its transition): a write from
// inside the frame's animator step.
class Waker : public eng::Component {
    ENG_CLASS(Waker, eng::Component)
public:
    void WakeOther() {
        ++fired;
        if (other) {
            // 0.05 is under the 0.1 that QuietController's transition needs: the first write
            // changes a value and so wakes the sleeper, but it stays in idle. Repeats write the
            // value already held.
            other->SetFloat("speed", 0.05f);
        }
    }
    Animator* other = nullptr;
    int fired = 0;
};

}  // namespace

// Animation events name the method they call by a string such as "OnHit", so the methods are
// listed here. The anonymous namespace closes before these lines and reopens after them.
ENG_OPERATIONS(UnitModel, ENG_OP(PlayFootEvent), ENG_OP(OnHit))
ENG_OPERATIONS(Waker, ENG_OP(WakeOther))

namespace {

// Builds a fresh controller on each call, so a test may alter what it gets. Tests pick pieces by
// index (states[1] is run, transitions[2] is idle to run), so new entries belong at the end.
std::shared_ptr<AnimatorController> UnitController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "unit";
    // `stand` starts at 1.0, which a Bool reads as true. If it started false, the transition to
    // `down` would be open from the first frame.
    c->parameters = {{"speed", AnimatorParameterType::Float},
                     {"skill_Idx", AnimatorParameterType::Int},
                     {"stand", AnimatorParameterType::Bool, 1.0f},
                     {"hit", AnimatorParameterType::Trigger}};
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "idle";
    // `skill` lasts 1 s and `damage` 0.4 s, which sets how long their timed exits take. Run alone
    // has root motion, 4 units a second along z.
    layer.states = {{"idle", "", 1.0f, true, 1.0f, {}, {}, {"StateJournal"}},
                    {"run", "move", 0.5f, true, 1.0f, {0.0f, 0.0f, 4.0f}, {}, {"StateJournal"}},
                    {"skill", "attack", 1.0f, false, 1.0f, {}, {}, {"StateJournal"}},
                    {"damage", "", 0.4f, false, 1.0f, {}, {}, {"StateJournal"}},
                    {"down", "", 1.0f, false, 1.0f, {}, {}, {"StateJournal"}}};
    // The first two transitions apply in whatever state the layer is. Skill needs both its exit
    // time and an index other than 2, so clearing the index early does not cut it short; damage
    // has no condition and leaves on time alone. A `speed` of exactly 0.1 moves neither way
    // between idle and run.
    layer.transitions = {
        {"", "damage", {{"hit", AnimatorConditionMode::True}}, false, 1.0f, 0.0f},
        {"", "down", {{"stand", AnimatorConditionMode::False}}, false, 1.0f, 0.0f},
        {"idle", "run", {{"speed", AnimatorConditionMode::Greater, 0.1f}}, false, 1.0f, 0.0f},
        {"run", "idle", {{"speed", AnimatorConditionMode::Less, 0.1f}}, false, 1.0f, 0.0f},
        {"idle", "skill", {{"skill_Idx", AnimatorConditionMode::Equals, 2.0f}}, false, 1.0f, 0.0f},
        {"skill", "idle", {{"skill_Idx", AnimatorConditionMode::NotEquals, 2.0f}}, true, 1.0f, 0.0f},
        {"damage", "idle", {}, true, 1.0f, 0.0f},
    };
    c->layers.push_back(layer);
    return c;
}

class AnimatorTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // SetController refuses a controller that names an unknown behaviour class, so this comes
        // before any test sets UnitController.
        eng::StateMachineBehaviour::Register<StateJournal>("StateJournal");
        g_Journal.clear();
        m_Unit = SceneObject::Create("unit");
        m_Model = m_Unit->AddComponent<UnitModel>();
        m_Animator = m_Unit->AddComponent<Animator>();
    }
    std::string Current() const { return m_Animator->GetCurrentAnimatorStateInfo(0).name; }

    eng::testing::LogCapture m_Logs;
    // Plain pointers that the fixture does not free. Tests that reset the engine midway make their
    // own objects instead of using these.
    SceneObject* m_Unit = nullptr;
    UnitModel* m_Model = nullptr;
    Animator* m_Animator = nullptr;
};

// One animator goes through the whole table, so each row starts where the row before ended and
// their order matters. The index goes back to 0 one frame into the skill, yet the skill lasts
// through those 30 frames and ends within the next 32.
TEST_F(AnimatorTest, TransitionsFollowParametersExitTimesAndTriggers) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        int frames;
        const char* state;
    };
    const Case cases[] = {
        {"speed above the threshold runs", [](Animator& a) { a.SetFloat("speed", 1.0f); }, 1, "run"},
        {"speed back down idles", [](Animator& a) { a.SetFloat("speed", 0.0f); }, 1, "idle"},
        {"skill index 2 plays the skill", [](Animator& a) { a.SetInteger("skill_Idx", 2); }, 1, "skill"},
        {"the skill waits for its exit time", [](Animator& a) { a.SetInteger("skill_Idx", 0); }, 30, "skill"},
        {"then returns to idle", [](Animator&) {}, 32, "idle"},
        {"a trigger moves from any state", [](Animator& a) { a.SetTrigger("hit"); }, 1, "damage"},
        {"and is used up once", [](Animator&) {}, 30, "idle"},
        {"stand false drops from any state", [](Animator& a) { a.SetBool("stand", false); }, 1, "down"},
        {"without restarting the state it is in", [](Animator&) {}, 5, "down"},
    };
    ASSERT_TRUE(m_Animator->SetController(UnitController()));
    eng::testing::RunFrames(1);
    for (const Case& c : cases) {
        c.set(*m_Animator);
        eng::testing::RunFrames(c.frames);
        EXPECT_EQ(Current(), c.state) << c.name;
    }
    EXPECT_FALSE(m_Animator->GetBool("hit")) << "a consumed trigger reads as unset";
    // Six frames have passed since `stand` went false, and its condition still holds. If `down`
    // were entered anew on each of them, its time would stay near zero.
    EXPECT_GT(m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
}

TEST_F(AnimatorTest, AStateThatTookNothingSeesEveryLaterChangeOfItsValues) {
    eng::StateMachineBehaviour::Register<SpeedUpOnFifthUpdate>("SpeedUpOnFifthUpdate");
    auto controller = UnitController();
    controller->layers[0].states[0].behaviours.emplace_back("SpeedUpOnFifthUpdate");
    ASSERT_TRUE(m_Animator->SetController(controller));
    eng::testing::RunFrames(3);
    // Writing a value it already holds changes nothing.
    m_Animator->SetFloat("speed", 0.0f);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Current(), "idle");
    // The behaviour writes its value in the fifth frame, after that frame's scan: the sixth frame's scan
    // takes the transition.
    eng::testing::RunFrames(1);
    EXPECT_EQ(Current(), "idle");
    eng::testing::RunFrames(1);
    EXPECT_EQ(Current(), "run");
    // Back in idle after frames in run, a trigger set between frames is taken at the next one.
    m_Animator->SetFloat("speed", 0.0f);
    eng::testing::RunFrames(4);
    EXPECT_EQ(Current(), "idle");
    m_Animator->SetTrigger("hit");
    eng::testing::RunFrames(1);
    EXPECT_EQ(Current(), "damage");
}

TEST_F(AnimatorTest, EventsFireOnceEachInTimeOrderAcrossWrapsAndLargeSteps) {
    struct Case {
        bool loop;
        float start;
        std::vector<float> steps;
        std::vector<std::string> fired;
    };
    // With the state's default length and speed, a step of 0.1 moves the normalised time by 0.1.
    // Row two goes to 0.3, 0.6 and 0.9, passing 0 and 0.25, then 0.5, then 0.8. Row four goes from
    // 0.1 to 2.6: each event fires once, in the order met from 0.1 on, so the one at 0 comes last.
    // In row six the second step has nothing left to fire.
    const Case cases[] = {
        {true, 0.0f, {0.1f}, {"foot0"}},
        {true, 0.0f, {0.3f, 0.3f, 0.3f}, {"foot0", "foot1", "hit", "foot2"}},
        {true, 0.6f, {0.5f}, {"foot2", "foot0"}},                   // wraps: 0.6 .. 1.1
        {true, 0.1f, {2.5f}, {"foot1", "hit", "foot2", "foot0"}},   // more than two loops: once each
        {false, 0.0f, {5.0f}, {"foot0", "foot1", "hit", "foot2"}},  // a large step on a clip that ends
        {false, 0.0f, {0.9f, 0.9f}, {"foot0", "foot1", "hit", "foot2"}},
        {true, 0.0f, {0.0f, 0.0f}, {"foot0"}},  // speed 0 holds time: nothing more fires
    };
    for (const Case& c : cases) {
        auto controller = std::make_shared<AnimatorController>();
        controller->layers.resize(1);
        eng::AnimatorState state;
        state.name = "attack";
        state.loop = c.loop;
        // The list is not in time order while the expected entries are, so firing in list order
        // would fail.
        state.events = {{0.0f, "PlayFootEvent", OperationArg::Int(0)},
                        {0.8f, "PlayFootEvent", OperationArg::Int(2)},
                        {0.5f, "OnHit", {}},
                        {0.25f, "PlayFootEvent", OperationArg::Int(1)}};
        controller->layers[0].states.push_back(state);
        ASSERT_TRUE(m_Animator->SetController(controller));
        // Events before the start are not owed: from 0.6, a step of 0.5 fires foot2 and, after the
        // wrap, foot0, but neither foot1 nor hit.
        m_Animator->Play("attack", 0, c.start);
        g_Journal.clear();
        for (float step : c.steps) {
            m_Animator->Update(step);
        }
        EXPECT_THAT(g_Journal, ElementsAreArray(c.fired)) << "start " << c.start << " loop " << c.loop;
    }
}

TEST_F(AnimatorTest, BehavioursExitBeforeTheNextEnterAndEventsReachTheObjectOnly) {
    ASSERT_TRUE(m_Animator->SetController(UnitController()));
    eng::testing::RunFrames(1);
    m_Animator->SetFloat("speed", 1.0f);
    eng::testing::RunFrames(1);
    // In run, both ways out are now open: `speed` is below 0.1 and `hit` is set. The trigger's
    // transition must win, or the journal would show idle before damage.
    m_Animator->SetFloat("speed", 0.0f);
    m_Animator->SetTrigger("hit");
    eng::testing::RunFrames(1);
    // One frame into the blend the layer still reports a transition, with idle as the next state.
    // The 20 frames after that finish it, and exit and enter are each written once.
    m_Animator->CrossFade("idle", 0.2f, 0);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Animator->IsInTransition(0));
    EXPECT_EQ(m_Animator->GetNextAnimatorStateInfo(0).name, "idle");
    eng::testing::RunFrames(20);
    EXPECT_FALSE(m_Animator->IsInTransition(0));
    EXPECT_THAT(g_Journal, ElementsAre("enter idle", "exit idle", "enter run", "exit run", "enter damage",
                                       "exit damage", "enter idle"));
}

TEST_F(AnimatorTest, RootMotionGoesToTheReceiverAndSpeedZeroFreezes) {
    ASSERT_TRUE(m_Animator->SetController(UnitController()));
    // Keeps the animator in run. With `speed` at its default 0, the transition to idle would be
    // taken and the motion would stop.
    m_Animator->SetFloat("speed", 1.0f);
    m_Animator->Play("run", 0);
    eng::testing::RunFrames(30, 0.02f);
    // 30 frames of 0.02 s make 0.6 s, so the receiver gets 2.4 units. Run is 0.5 s long, so the
    // sum also spans a loop.
    EXPECT_NEAR(m_Model->moved.z, 4.0f * 0.02f * 30, 1e-3f);
    EXPECT_EQ(m_Unit->Position(), eng::Vectors::Zero) << "the animator never moves its object";

    const float held = m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const eng::Vector3 moved = m_Model->moved;
    m_Animator->SetSpeed(0.0f);
    eng::testing::RunFrames(30, 0.02f);
    EXPECT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime, held);
    EXPECT_EQ(m_Model->moved, moved);
    m_Animator->SetSpeed(-3.0f);
    EXPECT_EQ(m_Animator->Speed(), 0.0f);

    // Unscaled animators go on at time scale 0; the others hold.
    m_Animator->SetSpeed(1.0f);
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(10, 0.02f);
    EXPECT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime, held);
    m_Animator->SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
    eng::testing::RunFrames(10, 0.02f);
    // Ten frames of 0.02 s are 0.2 s, which is 0.4 of run's 0.5 s. The ten frames held before the
    // mode changed are not made up.
    EXPECT_NEAR(m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime, held + 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownParametersReadZeroAndControllerSwapRestores) {
    auto unit = UnitController();
    ASSERT_TRUE(m_Animator->SetController(unit));
    m_Animator->SetInteger("skill_Idx", 2);
    EXPECT_EQ(m_Animator->GetInteger("damage_Idx"), 0);
    EXPECT_TRUE(m_Logs.Contains(eng::LogLevel::Warning, "unknown parameter damage_Idx"));
    // `skill_Idx` holds 2 here, so a read of 0 shows that the value is not converted.
    EXPECT_EQ(m_Animator->GetFloat("skill_Idx"), 0.0f) << "a parameter of another type";

    auto cutScene = UnitController();
    cutScene->name = "cut";
    const auto saved = m_Animator->Controller();
    ASSERT_TRUE(m_Animator->SetController(cutScene));
    EXPECT_EQ(m_Animator->GetInteger("skill_Idx"), 0) << "a new controller starts from its defaults";
    ASSERT_TRUE(m_Animator->SetController(saved));
    EXPECT_EQ(m_Animator->Controller()->name, "unit");
}

TEST_F(AnimatorTest, ParametersAControllerMayLackAreLeftAloneWithoutAWarning) {
    ASSERT_TRUE(m_Animator->SetController(UnitController()));
    // Absent: nothing written, nothing read, nothing logged.
    EXPECT_FALSE(m_Animator->SetIntegerIfPresent("damage_Idx", 1));
    EXPECT_FALSE(m_Animator->SetFloatIfPresent("damage_Idx", 1.0f));
    EXPECT_FALSE(m_Animator->SetBoolIfPresent("damage_Idx", true));
    EXPECT_EQ(m_Animator->IntegerIfPresent("damage_Idx"), std::nullopt);
    EXPECT_EQ(m_Animator->FloatIfPresent("damage_Idx"), std::nullopt);
    EXPECT_EQ(m_Logs.Count(eng::LogLevel::Warning), 0u);

    // Present: written and read as the plain setters and getters do (a trigger takes a bool).
    EXPECT_TRUE(m_Animator->SetIntegerIfPresent("skill_Idx", 2));
    EXPECT_TRUE(m_Animator->SetFloatIfPresent("speed", 0.5f));
    EXPECT_TRUE(m_Animator->SetBoolIfPresent("hit", true));
    EXPECT_EQ(m_Animator->IntegerIfPresent("skill_Idx"), 2);
    EXPECT_EQ(m_Animator->GetInteger("skill_Idx"), 2);
    EXPECT_EQ(m_Animator->FloatIfPresent("speed"), 0.5f);
    EXPECT_TRUE(m_Animator->GetBool("hit"));
    EXPECT_EQ(m_Logs.Count(eng::LogLevel::Warning), 0u);

    // Of another type: logged, read as 0, not written.
    EXPECT_TRUE(m_Animator->SetIntegerIfPresent("speed", 3));
    EXPECT_EQ(m_Animator->GetFloat("speed"), 0.5f);
    EXPECT_EQ(m_Animator->IntegerIfPresent("speed"), 0);
    EXPECT_EQ(m_Animator->FloatIfPresent("skill_Idx"), 0.0f);
    EXPECT_TRUE(m_Logs.Contains(eng::LogLevel::Warning, "parameter speed is a"));
    EXPECT_TRUE(m_Logs.Contains(eng::LogLevel::Warning, "parameter skill_Idx is a"));
}

TEST_F(AnimatorTest, BadControllerDataIsRefusedWithAReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::function<void(AnimatorController&)> spoil;
        const char* reason;
    };
    // Each function breaks one thing in a sound controller, and `reason` is a part of the message
    // the refusal must log. The last row goes one state over kMaxStates.
    const Case cases[] = {
        {[](AnimatorController& c) { c.layers.clear(); }, "layers"},
        {[](AnimatorController& c) { c.layers[0].states[1].length = -1.0f; }, "length"},
        {[nan](AnimatorController& c) { c.layers[0].states[0].speed = nan; }, "speed"},
        {[](AnimatorController& c) { c.layers[0].transitions[2].to = "fly"; }, "unknown state"},
        {[](AnimatorController& c) { c.layers[0].transitions[2].conditions[0].parameter = "x"; },
         "unknown parameter x"},
        {[nan](AnimatorController& c) { c.layers[0].transitions[0].duration = nan; }, "duration"},
        {[](AnimatorController& c) {
             c.layers[0].states[0].events.push_back({-0.5f, "OnHit", {}});
         },
         "normalised time"},
        {[](AnimatorController& c) { c.layers[0].states[0].behaviours.push_back("Nope"); },
         "behaviour class Nope"},
        {[](AnimatorController& c) { c.layers[0].defaultState = "gone"; }, "default state"},
        {[](AnimatorController& c) {
             // The new entry has another type, so the name alone makes it a repeat.
             c.parameters.push_back({"speed", AnimatorParameterType::Int});
         },
         "repeated"},
        {[](AnimatorController& c) { c.layers[0].states.resize(AnimatorController::kMaxStates + 1); },
         "states"},
    };
    ASSERT_TRUE(m_Animator->SetController(UnitController()));
    for (const Case& c : cases) {
        // Built anew for each row, or earlier damage would stay and its reason could be logged in
        // place of this one.
        auto bad = UnitController();
        c.spoil(*bad);
        m_Logs.Clear();
        EXPECT_FALSE(m_Animator->SetController(bad)) << c.reason;
        EXPECT_TRUE(m_Logs.Contains(eng::LogLevel::Error, c.reason)) << c.reason;
        EXPECT_EQ(m_Animator->Controller()->name, "unit") << "the sound controller stays";
    }
    eng::testing::RunFrames(2);
}

TEST(AnimationTest, SampledAtANormalisedTimePastTheEnd) {
    eng::testing::ResetEngine();
    SceneObject* effect = SceneObject::Create("effect");
    auto* animation = effect->AddComponent<eng::Animation>();
    EXPECT_FALSE(animation->AddClip("bad", -2.0f));
    ASSERT_TRUE(animation->AddClip("spin", 2.0f, true));
    EXPECT_EQ(animation->Clip(), "spin");
    auto* state = animation->GetState(animation->Clip());
    // 3 s of a 2 s clip is 1.5. Sampling keeps the time as given: neither the 1.5 nor the 3 s is
    // wrapped into the loop.
    state->SetNormalizedTime(3.0f / state->length);
    animation->Sample();
    EXPECT_FLOAT_EQ(state->NormalizedTime(), 1.5f);
    EXPECT_FLOAT_EQ(animation->LastSampledTime("spin"), 3.0f);
    EXPECT_TRUE(animation->Play());
    eng::testing::RunFrames(6, 0.25f);
    // Six frames of 0.25 s make 1.5 s, so Play started from 0. Going on from the sampled 3 s would
    // give 4.5, or 0.5 when wrapped.
    EXPECT_FLOAT_EQ(animation->GetState("spin")->time, 1.5f);
    eng::testing::ResetEngine();
}

TEST(AnimationTest, AClipThatPlaysToItsEndSaysSoOnceAndALoopOrAStopSaysNothing) {
    eng::testing::ResetEngine();
    SceneObject* effect = SceneObject::Create("effect");
    auto* animation = effect->AddComponent<eng::Animation>();
    ASSERT_TRUE(animation->AddClip("pop", 1.0f));
    ASSERT_TRUE(animation->AddClip("spin", 0.5f, true));
    std::vector<std::string> ended;
    animation->onClipEnd.push_back([&ended](const std::string& clip) { ended.push_back(clip); });
    ASSERT_TRUE(animation->Play("spin"));
    eng::testing::RunFrames(8, 0.25f);
    EXPECT_TRUE(ended.empty()) << "a loop never ends";
    ASSERT_TRUE(animation->Play("pop"));
    animation->Stop();
    eng::testing::RunFrames(8, 0.25f);
    EXPECT_TRUE(ended.empty()) << "a stop is no end";
    ASSERT_TRUE(animation->Play("pop"));
    // This is 0.75 s of a 1 s clip. The end comes within the next five frames, which run on to 2 s
    // without a second report.
    eng::testing::RunFrames(3, 0.25f);
    EXPECT_TRUE(ended.empty());
    eng::testing::RunFrames(5, 0.25f);
    EXPECT_EQ(ended, (std::vector<std::string>{"pop"}));
    // A listener may destroy the animation's object.
    animation->onClipEnd.push_back([effect](const std::string&) { eng::World::DestroyImmediate(effect); });
    ASSERT_TRUE(animation->Play("pop"));
    eng::testing::RunFrames(6, 0.25f);
    // One listener records this end and the other destroys the object during the same report, so
    // the listeners' owner goes away while they are being called. `animation` and `effect` dangle
    // from then on; `ended` belongs to the test.
    EXPECT_EQ(ended.size(), 2u);
    eng::testing::ResetEngine();
}

}  // namespace

namespace {

// A reader keeps what it read with the revision it read it at: a revision moves with every change of a value
// or of the controller and is never seen on two animators; the one over all of them also moves when an
// animator is enabled, disabled or destroyed, and neither moves when nothing changed.
TEST_F(AnimatorTest, TheRevisionsMoveWithEveryChangeAndOnlyThen) {
    ASSERT_TRUE(m_Animator->SetController(UnitController()));
    SceneObject* otherObject = SceneObject::Create("other");
    auto* other = otherObject->AddComponent<Animator>();
    ASSERT_TRUE(other->SetController(UnitController()));
    // Both hold the same values from equal controllers, yet the revisions differ, so a reader that
    // switches animators cannot take one's values for the other's.
    EXPECT_NE(other->ValuesRevision(), m_Animator->ValuesRevision());

    std::uint64_t mine = m_Animator->ValuesRevision();
    std::uint64_t any = Animator::AnyRevision();
    m_Animator->SetInteger("skill_Idx", 0);
    EXPECT_EQ(m_Animator->ValuesRevision(), mine) << "the value it held";
    EXPECT_EQ(Animator::AnyRevision(), any);
    m_Animator->SetInteger("skill_Idx", 2);
    EXPECT_NE(m_Animator->ValuesRevision(), mine);
    EXPECT_NE(Animator::AnyRevision(), any);

    const auto moves = [&](const char* what, const std::function<void()>& change) {
        const std::uint64_t before = Animator::AnyRevision();
        change();
        EXPECT_NE(Animator::AnyRevision(), before) << what;
    };
    moves("disabled", [&] { other->SetEnabled(false); });
    moves("enabled", [&] { other->SetEnabled(true); });
    moves("its object deactivated", [&] { otherObject->SetActive(false); });
    // Comes last among the calls on the second animator, because `other` and `otherObject` dangle
    // after it.
    moves("destroyed", [&] { eng::World::DestroyImmediate(otherObject); });
    // Read again, because the write of 2 has moved the revision since `mine` was taken.
    mine = m_Animator->ValuesRevision();
    moves("a new controller", [&] { ASSERT_TRUE(m_Animator->SetController(UnitController())); });
    EXPECT_NE(m_Animator->ValuesRevision(), mine);
}

// A controller whose idle state has nothing pending but its time (no events, behaviours, root motion or timed
// transitions), so that an animator in it sleeps through the frame steps.
std::shared_ptr<AnimatorController> QuietController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "quiet";
    c->parameters = {{"speed", AnimatorParameterType::Float}};
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "idle";
    // At steps of 1/60 s, lengths of 1.3 and 0.7 and a speed of 0.9 do not come out even in
    // floats. A time worked out in one go could then round differently from one added step by
    // step, and the exact comparisons would show it.
    layer.states = {{"idle", "", 1.3f, true, 1.0f, {}, {}, {}}, {"run", "move", 0.7f, true, 0.9f, {}, {}, {}}};
    layer.transitions = {{"idle", "run", {{"speed", AnimatorConditionMode::Greater, 0.1f}}, false, 1.0f, 0.0f}};
    c->layers.push_back(layer);
    return c;
}

// An animator the frames step, which sleeps while only its time is pending, reads at the end exactly as one
// stepped by hand through every frame with the same deltas, whatever happened to it while it slept.
TEST_F(AnimatorTest, ASleepingAnimatorsTimeIsThatOfEveryStep) {
    struct Case {
        const char* name;
        // What happens at frame 20 (to both) and at frame 30; `frame` is run before the step of that frame.
        std::function<void(Animator& sleeper, Animator& reference, int frame)> road;
        bool unscaled = false;
    };
    const Case cases[] = {
        {"nothing but frames", [](Animator&, Animator&, int) {}},
        {"its speed changed",
         [](Animator& sleeper, Animator& reference, int frame) {
             // Up to here the sleeper may owe 20 frames. They must count at speed 1 before 2.5
             // applies, or it would end up ahead of the reference.
             if (frame == 20) {
                 sleeper.SetSpeed(2.5f);
                 reference.SetSpeed(2.5f);
             }
         }},
        {"a value that takes a transition",
         [](Animator& sleeper, Animator& reference, int frame) {
             if (frame == 20) {
                 sleeper.SetFloat("speed", 1.0f);
                 reference.SetFloat("speed", 1.0f);
             }
         }},
        {"its state read between frames",
         [](Animator& sleeper, Animator&, int frame) {
             // The sleeper alone is read. The read has to give the time up to date without
             // changing what the sleeper reads at the end.
             if (frame == 20 || frame == 30) {
                 (void)sleeper.GetCurrentAnimatorStateInfo(0);
             }
         }},
        {"a play asked", [](Animator& sleeper, Animator& reference, int frame) {
             // Run starts at 0.25, so time slept in idle must not be added to it.
             if (frame == 30) {
                 sleeper.Play("run", 0, 0.25f);
                 reference.Play("run", 0, 0.25f);
             }
         }},
        {"unscaled time at a slowed clock", [](Animator&, Animator&, int) {}, true},
    };
    for (const Case& c : cases) {
        eng::testing::ResetEngine();
        // At half scale the scaled delta is half the unscaled one, so a sleeper counting by the
        // wrong clock would fall behind.
        eng::Time::SetTimeScale(c.unscaled ? 0.5f : 1.0f);
        Animator* sleeper = SceneObject::Create("sleeper")->AddComponent<Animator>();
        Animator* reference = SceneObject::Create("reference")->AddComponent<Animator>();
        // Being disabled, it is passed over by the frames and moves by the Update call in the
        // loop. Enabled, it would be stepped twice a frame.
        reference->SetEnabled(false);
        for (Animator* animator : {sleeper, reference}) {
            ASSERT_TRUE(animator->SetController(QuietController()));
            animator->SetUpdateMode(c.unscaled ? eng::AnimatorUpdateMode::UnscaledTime
                                               : eng::AnimatorUpdateMode::Normal);
        }
        for (int frame = 0; frame < 60; ++frame) {
            c.road(*sleeper, *reference, frame);
            eng::testing::RunFrames(1, 1.0f / 60.0f);
            // Runs after the frame, so it reads the delta that the sleeper's frame used.
            reference->Update(c.unscaled ? eng::Time::UnscaledDeltaTime() : eng::Time::DeltaTime());
        }
        const eng::AnimatorStateInfo slept = sleeper->GetCurrentAnimatorStateInfo(0);
        const eng::AnimatorStateInfo stepped = reference->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(slept.name, stepped.name) << c.name;
        // Compared exactly, because the slept time must carry the same rounding as steps added one
        // by one.
        EXPECT_EQ(slept.normalizedTime, stepped.normalizedTime) << c.name;
        // Rules out two animators that agree because neither moved. Untouched, idle gets through 1
        // s of its 1.3 s, about 0.77.
        EXPECT_GT(slept.normalizedTime, 0.5f) << c.name;
    }
}

// A sleeper woken from inside the frame's animator step (another animator's event writes to it) before its own
// turn steps at its turn, as every animator does; woken after its turn, it owes nothing more for that frame.
// Switched off while asleep, it keeps the time it had.
TEST_F(AnimatorTest, ASleeperWokenInTheFrameStepOrSwitchedOffKeepsEveryStepsTime) {
    for (const bool wakerFirst : {true, false}) {
        eng::testing::ResetEngine();
        auto wakerController = std::make_shared<AnimatorController>();
        // No default state is named and nothing calls Play, so the test relies on the layer
        // starting in its one state.
        wakerController->layers.resize(1);
        eng::AnimatorState beat;
        beat.name = "beat";
        beat.loop = true;
        beat.length = 0.4f;
        // Half of 0.4 s: the event first comes about 0.2 s in, near the twelfth of the 60 frames,
        // after the sleeper has had time to fall asleep.
        beat.events = {{0.5f, "WakeOther", {}}};
        wakerController->layers[0].states.push_back(beat);

        SceneObject* wakerObject = SceneObject::Create("waker");
        auto* waker = wakerObject->AddComponent<Waker>();
        Animator* sleeper = nullptr;
        // Animators are expected to step in the order they were added. The waker's object exists
        // first in both runs, so what changes the order is whether the sleeper's Animator is added
        // before or after the waker's.
        if (!wakerFirst) {
            sleeper = SceneObject::Create("sleeper")->AddComponent<Animator>();
        }
        Animator* wakerAnimator = wakerObject->AddComponent<Animator>();
        if (wakerFirst) {
            sleeper = SceneObject::Create("sleeper")->AddComponent<Animator>();
        }
        Animator* reference = SceneObject::Create("reference")->AddComponent<Animator>();
        reference->SetEnabled(false);
        ASSERT_TRUE(wakerAnimator->SetController(wakerController));
        ASSERT_TRUE(sleeper->SetController(QuietController()));
        ASSERT_TRUE(reference->SetController(QuietController()));
        waker->other = sleeper;
        eng::AnimatorStateInfo atSwitchOff;
        for (int frame = 0; frame < 60; ++frame) {
            const int firedBefore = waker->fired;
            eng::testing::RunFrames(1, 1.0f / 60.0f);
            // True in the frame of the first event. Later events write the 0.05 already held, so
            // there is nothing to mirror on the reference.
            const bool woke = waker->fired > firedBefore && firedBefore == 0;
            // The write comes before the sleeper's step of this frame when the waker steps first.
            if (woke && wakerFirst) {
                reference->SetFloat("speed", 0.05f);
            }
            reference->Update(eng::Time::DeltaTime());
            if (woke && !wakerFirst) {
                reference->SetFloat("speed", 0.05f);
            }
            if (frame == 45) {
                // The reference goes on for 14 more frames, so its state is saved here for the
                // comparison. The sleeper is not read until the loop ends, so switching it off has
                // to settle the time it owes.
                sleeper->SetEnabled(false);
                atSwitchOff = reference->GetCurrentAnimatorStateInfo(0);
            }
        }
        ASSERT_GT(waker->fired, 0);
        const eng::AnimatorStateInfo slept = sleeper->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(slept.name, "idle") << "waker first " << wakerFirst;
        EXPECT_EQ(slept.name, atSwitchOff.name) << "waker first " << wakerFirst;
        EXPECT_EQ(slept.normalizedTime, atSwitchOff.normalizedTime) << "waker first " << wakerFirst;
    }
}

}  // namespace
