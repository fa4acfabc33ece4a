/*
 * Drives scene objects through whole frames and compares the order of their callbacks with an
 * expected list. Probe components write their name and step into the shared Journal, RunFrames
 * advances the world, and the tests clear the Journal wherever earlier steps are not of interest.
 * Activation, resting, destruction, templates and frame hooks are covered this way, including
 * changes made from inside a callback while a pass is running.
 */
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using coretest::Journal;
using coretest::Probe;
using eng::SceneObject;
using eng::World;
using ::testing::ElementsAre;

namespace {

// The Journal and the fixed time step are reached through static calls and outlive a test, so both
// are set afresh here. With a step of 1/60 s the tests expect one FixedUpdate for each frame of
// RunFrames' default length.
class LifecycleTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Journal().clear();
        eng::Time::SetFixedDeltaTime(1.0f / 60.0f);
    }
};

TEST_F(LifecycleTest, StepsRunInOrderAcrossFrames) {
    SceneObject* object = SceneObject::Create("a");
    object->AddComponent<Probe>();
    EXPECT_THAT(Journal(), ElementsAre("p:Awake", "p:OnEnable"));
    Journal().clear();
    eng::testing::RunFrames(2);
    // Start comes once, ahead of the first FixedUpdate; the second frame goes straight to
    // FixedUpdate.
    EXPECT_THAT(Journal(), ElementsAre("p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate",
                                       "p:FixedUpdate", "p:Update", "p:LateUpdate"));
    Journal().clear();
    // The object still gets a full frame of steps before OnDisable and OnDestroy close it.
    World::Destroy(object);
    EXPECT_TRUE(Journal().empty()) << "destroy waits for the end of the frame";
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(),
                ElementsAre("p:FixedUpdate", "p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    SceneObject* object = SceneObject::Create("a");
    // The object must be inactive before the probe is added: on an active object Awake and
    // OnEnable run within AddComponent.
    object->SetActive(false);
    object->AddComponent<Probe>();
    EXPECT_TRUE(Journal().empty());
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnEnable"));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsParents) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    child->AddComponent<Probe>("c");
    parent->SetActive(false);
    // The child's own flag is untouched by its parent; only the combined state changes, and that
    // is what sends OnDisable.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // With its own flag off as well, the child stays silent when the parent comes back. Its second
    // OnEnable waits until both flags are on.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentStillWakesButNeitherEnablesNorUpdates) {
    SceneObject* object = SceneObject::Create("a");
    object->SetActive(false);
    Probe* probe = object->AddComponent<Probe>();
    // Disabled before the object first becomes active, so waking and enabling can be told apart:
    // Awake depends on the object alone, OnEnable and Start on the component too.
    probe->SetEnabled(false);
    object->SetActive(true);
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("p:Awake"));
    probe->SetEnabled(true);
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(),
                ElementsAre("p:Awake", "p:OnEnable", "p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    SceneObject* object = SceneObject::Create("a");
    Probe* first = object->AddComponent<Probe>("first");
    bool added = false;
    // The flag keeps the callback from adding another probe each frame.
    first->onUpdate = [&](Probe& self) {
        if (!added) {
            added = true;
            self.Owner().AddComponent<Probe>("late");
        }
    };
    eng::testing::RunFrames(1);
    Journal().clear();
    eng::testing::RunFrames(1);
    // The new probe's Awake and OnEnable belong to the first frame and were cleared with it. Its
    // Start comes before the steps of this frame, and in each step it follows the older probe.
    EXPECT_THAT(Journal(), ElementsAre("late:Start", "first:FixedUpdate", "late:FixedUpdate", "first:Update",
                                       "late:Update", "first:LateUpdate", "late:LateUpdate"));
}

// A resting component is passed by only in the steps it rests from, stays enabled, and steps again after the
// others once woken, or once disabled and enabled again; resting while inactive changes nothing.
TEST_F(LifecycleTest, ARestingComponentSkipsItsStepsUntilWoken) {
    SceneObject* object = SceneObject::Create("a");
    Probe* resting = object->AddComponent<Probe>("r");
    object->AddComponent<Probe>("o");
    eng::testing::RunFrames(1);
    Journal().clear();

    // The steps to rest from are given as a mask. LateUpdate is not in it, so the probe keeps its
    // place there, ahead of the other one.
    World::Get().RestFrameSteps(*resting, eng::Component::kUpdate | eng::Component::kFixedUpdate);
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("o:FixedUpdate", "o:Update", "r:LateUpdate", "o:LateUpdate"));
    EXPECT_TRUE(resting->IsActiveAndEnabled());

    Journal().clear();
    World::Get().WakeFrameSteps(*resting);
    World::Get().WakeFrameSteps(*resting);
    eng::testing::RunFrames(1);
    // Waking puts the probe at the end of the FixedUpdate and Update lists. It never left the
    // LateUpdate list, so there it is still first.
    EXPECT_THAT(Journal(), ElementsAre("o:FixedUpdate", "r:FixedUpdate", "o:Update", "r:Update",
                                       "r:LateUpdate", "o:LateUpdate"))
        << "woken once however often it is woken, after those already listed";

    Journal().clear();
    World::Get().RestFrameSteps(*resting, eng::Component::kLateUpdate);
    // Disabling takes the probe out of all its steps and enabling lists it anew, so it now comes
    // last in LateUpdate too, and the rest asked for just before is gone.
    resting->SetEnabled(false);
    resting->SetEnabled(true);
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("r:OnDisable", "r:OnEnable", "o:FixedUpdate", "r:FixedUpdate", "o:Update",
                                       "r:Update", "o:LateUpdate", "r:LateUpdate"))
        << "enabling again wakes it";

    Journal().clear();
    object->SetActive(false);
    World::Get().WakeFrameSteps(*resting);
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("r:OnDisable", "o:OnDisable")) << "an inactive component is not woken";
}

// A component resting from inside its own step is not called again in that pass.
TEST_F(LifecycleTest, AComponentRestingDuringItsUpdateEndsItsStepsThere) {
    SceneObject* object = SceneObject::Create("a");
    Probe* probe = object->AddComponent<Probe>();
    probe->onUpdate = [](Probe& self) {
        World::Get().RestFrameSteps(self, eng::Component::kUpdate | eng::Component::kLateUpdate);
    };
    eng::testing::RunFrames(1);
    Journal().clear();
    eng::testing::RunFrames(2);
    // The rest was asked for during the Update of the cleared first frame. FixedUpdate was not in
    // the mask, so it is the one step left in the two frames after.
    EXPECT_THAT(Journal(), ElementsAre("p:FixedUpdate", "p:FixedUpdate"));
}

TEST_F(LifecycleTest, WakeAndStartRunOnceThroughReactivation) {
    SceneObject* object = SceneObject::Create("a");
    object->AddComponent<Probe>();
    eng::testing::RunFrames(1);
    object->SetActive(false);
    object->SetActive(true);
    eng::testing::RunFrames(1);
    auto count = [](const char* step) { return std::count(Journal().begin(), Journal().end(), step); };
    EXPECT_EQ(count("p:Awake"), 1);
    EXPECT_EQ(count("p:Start"), 1);
    // Only OnEnable repeats: once when the probe was added and once on reactivation.
    EXPECT_EQ(count("p:OnEnable"), 2);
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsSafeForTheRestOfThePass) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(SceneObject::Create("o" + std::to_string(i)));
        objects.back()->AddComponent<Probe>("o" + std::to_string(i));
    }
    // The first object's update changes the others while the pass still has them ahead of it. The
    // one destroyed at once must be skipped; the one destroyed with World::Destroy lives to the
    // end of the frame and gets its update.
    objects[0]->GetComponent<Probe>()->onUpdate = [&](Probe&) {
        World::DestroyImmediate(objects[1]);
        World::Destroy(objects[2]);
    };
    // One frame only: the callback holds plain pointers, which are dead after this frame, and a
    // second update would use them again.
    eng::testing::RunFrames(1);
    auto& journal = Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o1:Update"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o2:Update"), 1) << "deferred destroy still updates";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o2:OnDestroy"), 1);
    EXPECT_EQ(World::Get().ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyFollowsScaledTime) {
    SceneObject* object = SceneObject::Create("a");
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    eng::Ref<SceneObject> ref(object);
    World::Destroy(object, 0.5f);
    // Ten frames of 0.04 s make 0.4 s, short of the 0.5 s delay. The 100 frames at scale 0 add
    // nothing, and the last three bring the total to 0.52 s.
    eng::testing::RunFrames(10, 0.04f);
    EXPECT_TRUE(ref);
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(100, 0.04f);
    EXPECT_TRUE(ref) << "no scaled time passes at scale 0";
    eng::Time::SetTimeScale(1.0f);
    eng::testing::RunFrames(3, 0.04f);
    EXPECT_FALSE(ref);
}

// Notes its destruction and queues the destroys it was given when it goes.
class Chain : public eng::Component {
public:
    void OnDestroy() override {
        Journal().push_back(Owner().Name());
        for (auto& [object, delay] : next) {
            World::Destroy(object, delay);
        }
    }
    // Pairs of an object and its delay in seconds, counted from the moment this component is
    // destroyed. The pointers are not owned, and the objects must still exist then.
    std::vector<std::pair<SceneObject*, float>> next;
};

TEST_F(LifecycleTest, DestroysWaitingAmongDueOnesKeepTheirOrderAndTime) {
    auto make = [](const char* name) {
        SceneObject* object = SceneObject::Create(name);
        object->AddComponent<Chain>();
        return object;
    };
    SceneObject* a = make("a");
    SceneObject* b = make("b");
    SceneObject* c = make("c");
    SceneObject* d = make("d");
    SceneObject* e = make("e");
    SceneObject* f = make("f");
    // Due ones between waiting ones; b's end queues one due at once (the same pass) and one for later.
    b->GetComponent<Chain>()->next = {{e, 0.0f}, {f, 0.75f}};
    // The object a is queued twice, with the later time first, so the result cannot come from
    // keeping just one of the two entries' order: the earlier time must win.
    World::Destroy(a, 0.5f);
    World::Destroy(b);
    World::Destroy(c, 1.0f);
    World::Destroy(d);
    World::Destroy(a, 0.25f);
    // The frames end at 0.25, 0.5, 0.75 and 1 s; a's earlier entry is due first, its later one finds it gone.
    const std::vector<std::vector<std::string>> expected = {{"b", "d", "a", "e"}, {}, {}, {"c", "f"}};
    for (const auto& frame : expected) {
        Journal().clear();
        eng::testing::RunFrames(1, 0.25f);
        EXPECT_EQ(Journal(), frame);
    }
    EXPECT_EQ(World::Get().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    SceneObject* object = SceneObject::Create("a");
    Probe* probe = object->AddComponent<Probe>();
    object->AddComponent<coretest::Inert>();
    // Destroying a component takes it alone; its object and the sibling component stay.
    World::DestroyImmediate(probe);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_NE(object->GetComponent<coretest::Inert>(), nullptr);
    EXPECT_THAT(Journal(), ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnDestroy"));
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWoke) {
    SceneObject* object = SceneObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Probe>();
    World::DestroyImmediate(object);
    // The probe never woke, so it has no Awake to be matched by an OnDestroy.
    EXPECT_TRUE(Journal().empty());
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveComponents) {
    SceneObject* active = SceneObject::Create("a");
    active->AddComponent<Probe>("on");
    SceneObject* inactive = SceneObject::Create("b");
    inactive->AddComponent<Probe>("off");
    inactive->SetActive(false);
    Journal().clear();
    eng::Application::SetPaused(true);
    // Asking for the state already held sends nothing: the Journal below has one Pause.
    eng::Application::SetPaused(true);
    eng::Application::SetPaused(false);
    eng::Application::SetFocused(false);
    // Quit is called in the middle of a frame. That frame still runs its LateUpdate, then the quit
    // event is sent, and Run returns the code 3.
    active->GetComponent<Probe>()->onUpdate = [](Probe&) { eng::Application::Quit(3); };
    EXPECT_EQ(eng::Application::Run({}), 3);
    EXPECT_THAT(Journal(), ElementsAre("on:Pause", "on:Resume", "on:Blur", "on:Start", "on:FixedUpdate",
                                       "on:Update", "on:LateUpdate", "on:Quit"));
}

TEST_F(LifecycleTest, FixedUpdatesFollowScaledTime) {
    SceneObject* object = SceneObject::Create("a");
    object->AddComponent<Probe>();
    eng::Time::SetFixedDeltaTime(0.02f);
    eng::testing::RunFrames(10, 0.04f);
    auto fixed = [] { return std::count(Journal().begin(), Journal().end(), "p:FixedUpdate"); };
    // Each frame of 0.04 s holds two steps of 0.02 s, so ten frames give 20. At scale 0 none are
    // added, and at scale 0.5 a frame holds 0.02 s, one step, which makes 30.
    EXPECT_EQ(fixed(), 20);
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(10, 0.04f);
    EXPECT_EQ(fixed(), 20);
    eng::Time::SetTimeScale(0.5f);
    eng::testing::RunFrames(10, 0.04f);
    EXPECT_EQ(fixed(), 30);
}

// Destroys the last component of its object as it is enabled: a sibling gone before its turn in a refresh.
class DestroyLastOnEnable : public eng::Component {
public:
    // The last component has not woken yet when this runs, so it goes without writing anything to
    // the Journal.
    void OnEnable() override { World::DestroyImmediate(Owner().Components().back().get()); }
};

TEST_F(LifecycleTest, AnObjectsRefreshWakesEachOfItsComponentsOnceInOrderAndSkipsOneDestroyedMeanwhile) {
    // Few and many components: the refresh holds its list of them in two ways.
    for (const int count : {1, 8, 9, 12}) {
        SCOPED_TRACE(count);
        Journal().clear();
        SceneObject* object = SceneObject::Create("many");
        object->SetActive(false);
        std::vector<std::string> expected;
        // Added first, so its OnEnable runs before any probe has had its turn.
        object->AddComponent<DestroyLastOnEnable>();
        for (int i = 0; i < count; ++i) {
            object->AddComponent<Probe>(std::to_string(i));
            // The last probe is left out of the expected list because it is destroyed before it
            // wakes. With a count of 1 the list stays empty.
            if (i + 1 < count) {
                expected.push_back(std::to_string(i) + ":Awake");
                expected.push_back(std::to_string(i) + ":OnEnable");
            }
        }
        object->SetActive(true);
        EXPECT_EQ(Journal(), expected) << "the last probe went before its turn";
        // The destroying component plus the probes, less the one destroyed, is count again.
        EXPECT_EQ(object->Components().size(), static_cast<std::size_t>(count));
        World::DestroyImmediate(object);
    }
}

TEST_F(LifecycleTest, TemplateTreeWakesAfterItIsBuiltParentsFirst) {
    // Components added by the builder do not wake while it runs, although its root is not set
    // inactive here. That lets a builder finish the whole tree before a callback looks at it,
    // which is why "built" comes first.
    eng::Templates::Register("Resources/UI/Panel", [](SceneObject& root) {
        root.AddComponent<Probe>("root");
        SceneObject* child = SceneObject::Create("child", &root);
        child->AddComponent<Probe>("child");
        Journal().push_back("built");
    });
    eng::Templates::Instantiate("Resources/UI/Panel");
    EXPECT_THAT(Journal(),
                ElementsAre("built", "root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"));
    // The registrations are reached through static calls, so they are removed before the next
    // test.
    eng::Templates::Clear();
}

// Hides the object named at its enabling: a change made by a callback while a built tree wakes.
class HideOnEnable : public eng::Component {
public:
    void OnEnable() override {
        // This runs on the root, before the children have woken, so the object it hides has not
        // had its Awake yet.
        if (SceneObject* target = Owner().FindChild("late")) {
            target->SetActive(false);
        }
    }
};

TEST_F(LifecycleTest, ABuiltTreeWakesEachComponentOnceAndKeepsWhatItsCallbacksChange) {
    eng::Templates::Register("Resources/UI/Deep", [](SceneObject& root) {
        root.AddComponent<Probe>("root");
        root.AddComponent<HideOnEnable>();
        SceneObject* child = SceneObject::Create("child", &root);
        child->AddComponent<Probe>("a");
        child->AddComponent<Probe>("b");
        // A level below the two probes of child: an object wakes its own components before it goes
        // down to its children.
        SceneObject::Create("grand", child)->AddComponent<Probe>("g");
        SceneObject::Create("late", &root)->AddComponent<Probe>("late");
        Journal().push_back("built");
    });
    SceneObject* made = eng::Templates::Instantiate("Resources/UI/Deep");
    // Nothing from "late" may appear. Its activity is judged when its turn comes, not when the
    // tree was finished.
    EXPECT_THAT(Journal(), ElementsAre("built", "root:Awake", "root:OnEnable", "a:Awake", "a:OnEnable", "b:Awake",
                                       "b:OnEnable", "g:Awake", "g:OnEnable"));
    ASSERT_NE(made, nullptr);
    Journal().clear();
    // The hidden object was passed over, not lost: its first activation still gives it Awake and
    // then OnEnable.
    made->FindChild("late")->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("late:Awake", "late:OnEnable"));
    eng::Templates::Clear();
}

}  // namespace

namespace {

// The first animator of a run starts the run's first cut-scene, whose step hook it adds: that hook sorts
// after the running one and steps the cut-scene in the same frame, as every later frame does, so that a
// battle replayed in the same process plays its first cut-scene as the first run did.
TEST_F(LifecycleTest, AHookAddedWhileItsPhaseRunsRunsInThatPassWhenItSortsLater) {
    std::vector<std::string> ran;
    std::vector<int> added;
    bool addedLater = false;
    // Hooks of a phase run from the lowest order number to the highest: this one has 200 and adds
    // one at 300 and one at 100 while it runs.
    const int first = eng::Application::AddFrameHook(
        eng::FramePhase::PreLateUpdate,
        [&] {
            ran.push_back("first");
            // Without this flag each frame would add two more hooks.
            if (!addedLater) {
                addedLater = true;
                added.push_back(eng::Application::AddFrameHook(
                    eng::FramePhase::PreLateUpdate, [&] { ran.push_back("later"); }, 300));
                // Sorting before the running hook, it waits for the next frame.
                added.push_back(eng::Application::AddFrameHook(
                    eng::FramePhase::PreLateUpdate, [&] { ran.push_back("earlier"); }, 100));
            }
        },
        200);
    eng::testing::RunFrames(1);
    EXPECT_THAT(ran, ElementsAre("first", "later"));
    ran.clear();
    eng::testing::RunFrames(1);
    // From the second frame on, all three take their places by number.
    EXPECT_THAT(ran, ElementsAre("earlier", "first", "later"));
    // The hooks hold references to this test's local variables, so they must be gone before it
    // returns.
    eng::Application::RemoveFrameHook(first);
    for (int id : added) {
        eng::Application::RemoveFrameHook(id);
    }
}

// A hook that removes itself and a later hook while its phase runs: its own call ends with what it holds
// intact, the later hook does not run in that pass, and neither runs again; a hook of the same order added
// before them still runs.
TEST_F(LifecycleTest, AHookRemovedWhileItsPhaseRunsEndsItsCallAndRunsNoMore) {
    std::vector<std::string> ran;
    // Captured by reference because the ids are not known until AddFrameHook returns; by the time
    // the hook runs, both have been filled in.
    int self = 0;
    int later = 0;
    // It has the same order number as the hook that removes itself; being added first, it runs
    // first.
    const int before = eng::Application::AddFrameHook(
        eng::FramePhase::PostLateUpdate, [&] { ran.push_back("before"); }, 200);
    // The captured text lives in the hook: reading it after the removal shows the hook was not destroyed.
    self = eng::Application::AddFrameHook(
        eng::FramePhase::PostLateUpdate,
        [&, name = std::string("self, a name long enough to live on the heap")] {
            eng::Application::RemoveFrameHook(self);
            eng::Application::RemoveFrameHook(later);
            ran.push_back(name);
        },
        200);
    later = eng::Application::AddFrameHook(
        eng::FramePhase::PostLateUpdate, [&] { ran.push_back("later"); }, 300);
    eng::testing::RunFrames(2);
    // The first frame gives "before" and the captured name, the second only "before".
    EXPECT_THAT(ran, ElementsAre("before", "self, a name long enough to live on the heap", "before"));
    // The other two hooks have already been removed from inside the phase.
    eng::Application::RemoveFrameHook(before);
}

}  // namespace
