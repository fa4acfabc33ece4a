/*
 * Plays a scripted crowd scene on the navigation, animation, physics and cut-scene systems, and
 * checks that one random seed reproduces it exactly. RunScene resets the engine, seeds the
 * generator, builds the scene and steps 360 frames, returning one line of text for each. While a
 * frame runs, the Walker callbacks append what happened to g_Frame; RunScene then adds the
 * walkers' positions, animation states and summed root motion. The test compares the lines of two
 * runs with seed 7, then expects seed 8 to differ. Because events are written in the order they
 * arrive, a change in callback order fails the test as surely as a changed number.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorMoveReceiver.h"
#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "engine/cinema/CutSceneEvent.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/testing/MeshShapes.h"
#include "tests/support/FrameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using eng::SceneObject;
using eng::Vector3;

namespace {

// Events of the current frame, shared by all walkers and RunScene. It is cleared at the top of
// each frame, so whatever callbacks write during scene setup is dropped.
std::string g_Frame;

// Hexadecimal floating form writes the exact value, so positions that differ only in the last bit
// still give different text.
std::string Bits(const Vector3& v) {
    return fmt::format("{:a},{:a},{:a}", v.x, v.y, v.z);
}

// One unit of the scripted crowd: walks, animates, steps on triggers and hears the cut-scene.
class Walker : public eng::Component, public eng::AnimatorMoveReceiver, public eng::TriggerListener {
    ENG_CLASS(Walker, eng::Component)
public:
    void Update() override {
        // Neither component lookup is checked for null: a Walker needs a NavMeshAgent and an
        // Animator on its object before its first Update.
        auto* agent = Owner().GetComponent<eng::NavMeshAgent>();
        Owner().GetComponent<eng::Animator>()->SetFloat("speed", eng::Magnitude(agent->Velocity()));
        // A new target waits until the pending path is settled. With the stopping distance of 0.5
        // set in RunScene, a walker counts as arrived at 0.6 or less; the extra 0.1 covers an
        // agent that halts slightly short.
        if (!agent->PathPending() &&
            (!agent->HasPath() || agent->RemainingDistance() <= agent->StoppingDistance() + 0.1f)) {
            // Negating z sends the walker back across the middle, from -15 to 15 for example,
            // where the blocks and traps lie. The x comes from the shared generator, so the order
            // in which walkers update decides who gets which number.
            const Vector3 next(eng::Random::Range(-16.0f, 16.0f), 0.0f, -Owner().Position().z);
            g_Frame += fmt::format(" {} to {}={}", Owner().Name(), Bits(next), agent->SetDestination(next));
        }
    }
    // The root motion is only summed, not applied to the object here, so the trace shows it apart
    // from the agent's position.
    void OnAnimatorMove(eng::Animator&, const Vector3& delta) override { m_Root += delta; }
    void OnTriggerEnter(eng::Collider& other) override {
        g_Frame += " " + Owner().Name() + "+" + other.Owner().Name();
    }
    void OnTriggerExit(eng::Collider& other) override {
        g_Frame += " " + Owner().Name() + "-" + other.Owner().Name();
    }
    void PlayFootEvent(int index) { g_Frame += fmt::format(" {} foot{}", Owner().Name(), index); }
    // A signal that comes without an event is written as "?" instead of reading a null owner.
    void OnCineSignal_Attack(eng::CutSceneEvent* event) {
        g_Frame += " " + Owner().Name() + " attack " + (event ? event->Owner().Name() : "?");
    }
    const Vector3& Root() const { return m_Root; }

private:
    Vector3 m_Root{0.0f};
};

}  // namespace

// The run state's events and the cut-scene's signal give these methods as strings, so a renamed
// method must be changed in those strings too.
ENG_OPERATIONS(Walker, ENG_OP(PlayFootEvent), ENG_OP(OnCineSignal_Attack))

namespace {

std::shared_ptr<eng::AnimatorController> WalkerController() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters = {{"speed", eng::AnimatorParameterType::Float}};
    c->layers.resize(1);
    eng::AnimatorState idle;
    idle.name = "idle";
    idle.length = 1.3f;
    idle.loop = true;
    eng::AnimatorState run;
    run.name = "run";
    run.length = 0.7f;
    run.loop = true;
    run.rootMotionPerSecond = {0, 0, 3};
    // Both times lie within the 0.7 length of the run state, and the arguments 0 and 1 become the
    // "foot0" and "foot1" that the test looks for.
    run.events = {{0.1f, "PlayFootEvent", eng::OperationArg::Int(0)},
                  {0.6f, "PlayFootEvent", eng::OperationArg::Int(1)}};
    c->layers[0].states = {idle, run};
    // The two thresholds lie apart so that a speed wavering between them does not flip the state:
    // at 0.3 an idle walker stays idle and a running one keeps running.
    c->layers[0].transitions = {
        {"idle", "run", {{"speed", eng::AnimatorConditionMode::Greater, 0.5f}}, false, 1, 0.1f},
        {"run", "idle", {{"speed", eng::AnimatorConditionMode::Less, 0.2f}}, false, 1, 0.2f}};
    return c;
}

std::vector<std::string> RunScene(std::uint32_t seed) {
    eng::testing::ResetEngine();
    // Seeding must come before the blocks are placed, since their z positions are the first
    // numbers drawn.
    eng::Random::InitState(seed);
    // A fixed step of 1/30 against frames of 1/60 gives one fixed step for every two frames.
    eng::Time::SetFixedDeltaTime(1.0f / 30.0f);
    eng::Layers::Define(10, "Ground");
    auto piece = [](const char* name, std::shared_ptr<eng::Mesh> mesh, const Vector3& at) {
        SceneObject* object = SceneObject::Create(name);
        object->SetLayer(10);
        object->SetPosition(at);
        object->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    };
    piece("ground", eng::testing::PlaneMesh(40, 40), {0, 0, 0});
    // Blocks stand at x -12, -6, 0, 6 and 12, each with a random z, so the seed also changes the
    // ground the paths must cross.
    for (int i = 0; i < 5; ++i) {
        piece("block", eng::testing::BoxMesh({3, 2, 2}),
              {-12.0f + 6.0f * i, 0, eng::Random::Range(-4.0f, 4.0f)});
    }
    // The mesh is built from the layer named "Ground", so the name must be defined and the pieces
    // placed before this call.
    EXPECT_TRUE(eng::NavMesh::BuildFromScene({"Ground"}));

    auto controller = WalkerController();
    std::vector<Walker*> walkers;
    for (int i = 0; i < 24; ++i) {
        SceneObject* unit = SceneObject::Create(fmt::format("u{}", i));
        // Walkers start in two rows, even numbers at z -15 and odd ones at 15, with x running from
        // -17 for u0 to 17.5 for u23.
        unit->SetPosition({-17.0f + 1.5f * i, 0, i % 2 ? 15.0f : -15.0f});
        auto* agent = unit->AddComponent<eng::NavMeshAgent>();
        agent->SetSpeed(eng::Random::Range(2.0f, 5.0f));
        agent->SetStoppingDistance(0.5f);
        unit->AddComponent<eng::CapsuleCollider>();
        unit->AddComponent<eng::Animator>()->SetController(controller);
        walkers.push_back(unit->AddComponent<Walker>());
    }
    std::vector<eng::SphereCollider*> traps;
    for (int i = 0; i < 4; ++i) {
        SceneObject* trap = SceneObject::Create(fmt::format("trap{}", i));
        // The traps sit on the line z = 0 at x -9, -3, 3 and 9, so walkers changing sides can pass
        // through them.
        trap->SetPosition({-9.0f + 6.0f * i, 0, 0});
        auto* sphere = trap->AddComponent<eng::SphereCollider>();
        sphere->SetRadius(2.0f);
        sphere->SetIsTrigger(true);
        traps.push_back(sphere);
    }
    auto* cut = SceneObject::Create("cut")->AddComponent<eng::CutScene>();
    cut->SetDuration(1.5f);
    cut->SetIsLooping(true);
    SceneObject* group = SceneObject::Create("group", &cut->Owner());
    group->AddComponent<eng::CutSceneCharacterGroup>()->SetActor(&walkers[0]->Owner());
    // Both times fall inside the 1.5 second loop, and 360 frames of 1/60 last 6 seconds, enough
    // for four loops. The time goes into the object's name, which gives "hit0.2" and "hit0.9" in
    // the trace.
    for (float at : {0.2f, 0.9f}) {
        auto* event =
            SceneObject::Create(fmt::format("hit{}", at), group)->AddComponent<eng::CutSceneEvent>();
        event->SetFireTime(at);
        event->SetSignalName("OnCineSignal_Attack");
    }
    cut->Play();

    std::vector<std::string> trace;
    for (int frame = 0; frame < 360; ++frame) {
        g_Frame.clear();
        if (frame % 45 == 0) {
            // The number indexes four traps, so this relies on the integer Range leaving out its
            // upper bound.
            const int which = eng::Random::Range(0, 4);
            traps[static_cast<std::size_t>(which)]->SetEnabled(
                !traps[static_cast<std::size_t>(which)]->Enabled());
            g_Frame += fmt::format(" trap{} {}", which, traps[static_cast<std::size_t>(which)]->Enabled());
        }
        // Frames 60, 180 and 300 hand the actor's role to walkers 1, 3 and 5, so the signal has to
        // follow the change while the cut-scene plays.
        if (frame % 120 == 60) {
            cut->CharacterGroups().front()->SetActor(&walkers[static_cast<std::size_t>(frame / 60)]->Owner());
        }
        eng::testing::RunFrames(1, 1.0f / 60.0f);
        std::string line = fmt::format("{}:{}", frame, g_Frame);
        for (Walker* walker : walkers) {
            const auto state = walker->Owner().GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0);
            line += fmt::format(" [{} {} {:a} {}]", Bits(walker->Owner().Position()), state.name,
                                state.normalizedTime, Bits(walker->Root()));
        }
        trace.push_back(std::move(line));
    }
    // Layer names and engine state are put back so that the next run starts from the same ground
    // as this one.
    eng::Layers::ResetNames();
    eng::testing::ResetEngine();
    return trace;
}

TEST(ReplayTest, OneSeedGivesByteIdenticalFramesAndAnotherSeedDiffers) {
    eng::testing::LogCapture logs;
    const std::vector<std::string> first = RunScene(7);
    const std::vector<std::string> again = RunScene(7);
    const std::vector<std::string> other = RunScene(8);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Stops at the first frame that differs, since one difference usually spreads to all later
        // frames and would bury its cause.
        ASSERT_EQ(first[i], again[i]) << "frame " << i;
    }
    EXPECT_NE(first, other);
    // The scene did what it was scripted to do.
    std::string all;
    for (const std::string& line : first) {
        all += line;
    }
    // Two runs in which nothing moved would also be equal, so each kind of event must appear at
    // least once. The "=true" comes from a SetDestination call that succeeded.
    for (const char* happened :
         {"foot0", "foot1", " run ", "attack hit0.2", "attack hit0.9", "+trap", "-trap", "=true"}) {
        EXPECT_NE(all.find(happened), std::string::npos) << happened;
    }
}

}  // namespace
