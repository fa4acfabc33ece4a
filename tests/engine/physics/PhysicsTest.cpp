/*
 * Checks trigger reports, ray queries, character controller moves, mesh checks and box bounds.
 * Trigger tests build a scene with the helpers, change something, run a step and compare the
 * shared log line by line, so the order of reports counts as much as their content. Queries and
 * controller moves are tried right after a change, with no step between, since they must see
 * colliders where they stand now. Some tables run on one scene where each case starts from what
 * the last one left; others build and destroy their objects per case.
 */
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Mesh.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using eng::Physics;
using eng::SceneObject;
using eng::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Cleared in SetUp and again before each case that compares it, as reports otherwise pile up over
// steps.
std::vector<std::string> g_Reports;

// Writes each report from its own object's side, so a pair whose objects both carry one leaves two
// lines, in the order the calls came.
class Listener : public eng::Component, public eng::TriggerListener {
public:
    void OnTriggerEnter(eng::Collider& other) override {
        g_Reports.push_back(Owner().Name() + " enter " + other.Owner().Name());
    }
    void OnTriggerExit(eng::Collider& other) override {
        g_Reports.push_back(Owner().Name() + " exit " + other.Owner().Name());
    }
};

// A listener that runs its act once, at its first enter, after reporting it.
class ActingListener : public eng::Component, public eng::TriggerListener {
public:
    // May be empty, in which case the listener just reports.
    std::function<void()> act;
    void OnTriggerEnter(eng::Collider& other) override {
        g_Reports.push_back(Owner().Name() + " enter " + other.Owner().Name());
        if (act) {
            // The function is taken out and the member emptied before the call, so an enter heard
            // while it runs cannot start it again. Moving alone leaves a std::function in an
            // unspecified state, hence the explicit null.
            const std::function<void()> once = std::move(act);
            act = nullptr;
            once();
        }
    }
};

// A flat square at height 0, reaching half to each side, made of two triangles that share the
// diagonal from vertex 0 to 2. Both run clockwise seen from above, which makes the ground face up.
std::shared_ptr<eng::Mesh> Ground(float half) {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}});
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(mesh->SetTriangles({0, 1, 2, 0, 2, 3}));
    return mesh;
}

class PhysicsTest : public testsupport::FrameTest {
protected:
    // One test also calls SetUp and TearDown by hand for each case, so both must bear being run
    // repeatedly.
    void SetUp() override {
        FrameTest::SetUp();
        g_Reports.clear();
        eng::Layers::Define(8, "Player");
        eng::Layers::Define(9, "EnemyPlayer");
    }
    void TearDown() override {
        eng::Layers::ResetNames();
        FrameTest::TearDown();
    }
    // A solid capsule with a listener, on layer 8 unless told otherwise.
    static SceneObject* Unit(const char* name, const Vector3& at, int layer = 8) {
        SceneObject* unit = SceneObject::Create(name);
        unit->SetLayer(layer);
        unit->SetPosition(at);
        unit->AddComponent<Listener>();
        unit->AddComponent<eng::CapsuleCollider>();
        return unit;
    }
    // A trigger sphere with a listener. It stays on the starting layer, 0, which is why tests
    // ignore the pair of 8 or 9 with 0 to part units from areas. The collider is returned; callers
    // reach the object through Owner().
    static eng::SphereCollider* Area(const char* name, const Vector3& at, float radius) {
        SceneObject* area = SceneObject::Create(name);
        area->SetPosition(at);
        area->AddComponent<Listener>();
        auto* sphere = area->AddComponent<eng::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(true);
        return sphere;
    }
    // The pitch comes last with a default because a single case tips its box; the others only turn
    // it about the vertical.
    static SceneObject* BoxAt(const char* name, const Vector3& at, const Vector3& size, float yawDegrees,
                              bool trigger, float pitchDegrees = 0.0f) {
        SceneObject* object = SceneObject::Create(name);
        object->SetPosition(at);
        object->SetRotation(eng::Quaternion::Euler(pitchDegrees, yawDegrees, 0.0f));
        object->AddComponent<Listener>();
        auto* box = object->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return object;
    }
    static void Step() { eng::testing::RunFrames(1, 0.02f); }
};

TEST_F(PhysicsTest, TriggersReportEnterAndExitToBothSidesInCreationOrder) {
    eng::Time::SetFixedDeltaTime(0.02f);
    // Made before a, so an order by name would give different reports than the order of creation.
    SceneObject* b = Unit("b", {0, 0, 0});
    SceneObject* a = Unit("a", {10, 0, 0});
    eng::SphereCollider* area = Area("area", {0, 0, 0}, 1.0f);
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> reports;
    };
    // The cases run on one scene and in this order. Switching off, deactivating and destroying
    // drop a pair without a report, while walking out or ignoring the layers reports an exit.
    const Case cases[] = {
        {"what is inside enters, per collider id", [] {}, {"b enter area", "area enter b"}},
        {"an overlap is not repeated", [] {}, {}},
        {"a unit walking in enters",
         [&] {
             a->SetPosition({0.5f, 0, 0});
         },
         {"a enter area", "area enter a"}},
        {"walking out exits",
         [&] {
             b->SetPosition({5, 0, 0});
         },
         {"b exit area", "area exit b"}},
        {"switching off reports nothing", [&] { area->SetEnabled(false); }, {}},
        {"switching on again enters what is inside",
         [&] { area->SetEnabled(true); },
         {"a enter area", "area enter a"}},
        {"deactivating the unit reports nothing", [&] { a->SetActive(false); }, {}},
        {"reactivating re-enters", [&] { a->SetActive(true); }, {"a enter area", "area enter a"}},
        {"off and on again between two steps re-enters",
         [&] {
             // No step sees the area switched off, yet its pairs are dropped at that moment: the
             // next step reports an enter for a unit that never left.
             area->SetEnabled(false);
             area->SetEnabled(true);
         },
         {"a enter area", "area enter a"}},
        {"an ignored layer pair leaves",
         [] { Physics::IgnoreLayerCollision(8, 0); },
         {"a exit area", "area exit a"}},
        {"and cannot enter",
         [&] {
             // Goes back inside while the layer pair is ignored, so the next case has both units
             // entering in one step, b first again although a had been inside more recently.
             b->SetPosition({0, 0, 0});
         },
         {}},
        {"until the pair counts again",
         [] { Physics::IgnoreLayerCollision(8, 0, false); },
         {"b enter area", "area enter b", "a enter area", "area enter a"}},
        {"a destroyed unit reports nothing", [&] { eng::World::Destroy(b); }, {}},
    };
    for (const Case& c : cases) {
        g_Reports.clear();
        c.act();
        Step();
        EXPECT_EQ(g_Reports, c.reports) << c.name;
    }
    // Asked with the layers the other way round than they were set: a pair has no direction.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8) == false);
}

// A listener that switches another collider off when it hears an enter.
class Switcher : public eng::Component, public eng::TriggerListener {
public:
    // Not owned. Cleared after use, so a later enter doesn't switch the same collider off again.
    eng::Collider* m_Target = nullptr;
    void OnTriggerEnter(eng::Collider& /*other*/) override {
        if (m_Target) {
            m_Target->SetEnabled(false);
            m_Target = nullptr;
        }
    }
};

TEST_F(PhysicsTest, AColliderSwitchedOffByAReportOfItsStepLeavesSilentlyAndEntersAnewWhenOnAgain) {
    eng::Time::SetFixedDeltaTime(0.02f);
    SceneObject* a = Unit("a", {0, 0, 0});
    // Inside the area as well, so its pair is due in the same step as a's.
    SceneObject* b = Unit("b", {0.2f, 0, 0});
    Area("area", {0, 0, 0}, 1.0f);
    // a's pair with the area is reported before b's (creation order): a's report switches b off.
    auto* bCollider = b->GetComponent<eng::CapsuleCollider>();
    // Added beside the Listener that a already has, so a's enter is both logged and acted on.
    a->AddComponent<Switcher>()->m_Target = bCollider;
    Step();
    // Both sides of a's pair are still told. Nothing comes from b, not even an exit, though it
    // overlapped when the step began.
    EXPECT_THAT(g_Reports, ElementsAre("a enter area", "area enter a"));
    // Switched on again before the next step, b's pair was forgotten with it, so b enters anew.
    g_Reports.clear();
    bCollider->SetEnabled(true);
    Step();
    EXPECT_THAT(g_Reports, ElementsAre("b enter area", "area enter b"));
}

TEST_F(PhysicsTest, CollidersFollowMovesOfTheirParentsAndLayerChangesBetweenSteps) {
    SceneObject* mount = SceneObject::Create("mount");
    mount->SetPosition({10, 0, 0});
    SceneObject* rider = Unit("rider", {10, 0, 0});
    // Parented where it already stands, level with the mount, so from here on the rider's world
    // position equals the mount's.
    rider->SetParent(mount);
    Area("area", {0, 0, 0}, 1.0f);
    Step();
    g_Reports.clear();
    // Has no effect at first, as the rider is on layer 8; it matters in the last two cases, where
    // the rider changes to 9 and back.
    Physics::IgnoreLayerCollision(9, 0);
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> reports;
    };
    // Each case starts where the last one left the mount and the rider's layer.
    const Case cases[] = {
        {"carried in by its parent",
         [&] {
             mount->SetPosition({0, 0, 0});
         },
         {"rider enter area", "area enter rider"}},
        {"carried out in two moves, the rider read in between",
         [&] {
             mount->SetPosition({3, 0, 0});
             // Reading forces the rider's position to be worked out between the two moves. The
             // second move must still reach the collider, or the rider would be taken to stand at
             // 3.
             EXPECT_EQ(rider->Position().x, 3.0f);
             mount->SetPosition({6, 0, 0});
         },
         {"rider exit area", "area exit rider"}},
        {"carried back in two moves, nothing read in between",
         [&] {
             // Here nothing asks for the position at 3, so both moves have to arrive as one
             // change.
             mount->SetPosition({3, 0, 0});
             mount->SetPosition({0, 0, 0});
         },
         {"rider enter area", "area enter rider"}},
        {"a move to where it stands changes nothing",
         [&] {
             // The mount is already there; neither an exit nor a second enter may come of setting
             // the same place.
             mount->SetPosition({0, 0, 0});
         },
         {}},
        {"a layer the area ignores leaves",
         [&] { rider->SetLayer(9); },
         {"rider exit area", "area exit rider"}},
        {"and its layer back enters", [&] { rider->SetLayer(8); }, {"rider enter area", "area enter rider"}},
    };
    for (const Case& c : cases) {
        g_Reports.clear();
        c.act();
        Step();
        EXPECT_EQ(g_Reports, c.reports) << c.name;
    }
}

TEST_F(PhysicsTest, ReportsWaitForTheFixedStepAndHoldAtTimeScaleZero) {
    Unit("u", {0, 0, 0});
    // With time standing still no fixed step comes due, so the overlap goes unreported however
    // many frames pass.
    eng::Time::SetTimeScale(0.0f);
    Area("area", {0, 0, 0}, 1.0f);
    eng::testing::RunFrames(5, 0.02f);
    EXPECT_THAT(g_Reports, IsEmpty());
    eng::Time::SetTimeScale(1.0f);
    // A fixed step need not fall into the very first frame, so two are run; a report per frame
    // would show as extra lines.
    eng::testing::RunFrames(2, 0.02f);
    EXPECT_THAT(g_Reports, ElementsAre("u enter area", "area enter u"));
}

TEST_F(PhysicsTest, RaysFilterByMaskAndTriggersAndSortNearestFirstWithTiesById) {
    SceneObject* far = SceneObject::Create("far");
    far->SetPosition({0, 0, 10});
    far->AddComponent<eng::BoxCollider>();
    SceneObject* tieB = SceneObject::Create("tieB");  // created first: the lower id
    tieB->SetPosition({0, 0, 5});
    tieB->SetLayer(9);
    tieB->AddComponent<eng::BoxCollider>();
    SceneObject* tieA = SceneObject::Create("tieA");
    // At the same place as tieB, so both are hit at 4.5. The name sorts first but the object was
    // made second, so only an order by id gives the expected result.
    tieA->SetPosition({0, 0, 5});
    tieA->SetLayer(8);
    tieA->AddComponent<eng::BoxCollider>();
    // The nearest hit of all at 1.5, and therefore the first to go when triggers are left out.
    Area("trigger", {0, 0, 2}, 0.5f);
    SceneObject* scaled = SceneObject::Create("scaled");
    scaled->SetPosition({0, 0, 20});
    // Stretches the unit box to run from z 18 to 22.
    scaled->SetLocalScale({1, 1, 4});
    scaled->AddComponent<eng::BoxCollider>();

    auto names = [](const std::vector<eng::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& hit : hits) {
            out.push_back(hit.collider->Owner().Name());
        }
        return out;
    };
    using Q = eng::QueryTriggerInteraction;
    struct Case {
        const char* name;
        float distance;
        unsigned mask;
        Q triggers;
        std::vector<std::string> hits;
    };
    const unsigned player = 1u << 8;
    const unsigned enemy = 1u << 9;
    const Case cases[] = {
        {"everything",
         100.0f,
         Physics::kAllLayers,
         Q::UseGlobal,
         {"trigger", "tieB", "tieA", "far", "scaled"}},
        {"without triggers", 100.0f, Physics::kAllLayers, Q::Ignore, {"tieB", "tieA", "far", "scaled"}},
        {"by distance", 9.0f, Physics::kAllLayers, Q::Ignore, {"tieB", "tieA"}},
        {"by layer", 100.0f, player | enemy, Q::Collide, {"tieB", "tieA"}},
        {"one layer", 100.0f, player, Q::Collide, {"tieA"}},
        {"no layer", 100.0f, 0u, Q::Collide, {}},
    };
    for (const Case& c : cases) {
        // The direction has length 2 on purpose: distances must stay in world units. With a limit
        // of 9, a ray scaled by its direction would reach 18 and wrongly find the box whose face
        // is at 9.5.
        EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, {0, 0, 2}, c.distance, c.mask, c.triggers)), c.hits)
            << c.name;
        eng::RaycastHit nearest;
        const bool hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, nearest, c.distance, c.mask, c.triggers);
        // The single cast has to agree with the full list: a hit exactly when the list has one,
        // and then its first entry.
        ASSERT_EQ(hit, !c.hits.empty()) << c.name;
        if (hit) {
            EXPECT_EQ(nearest.collider->Owner().Name(), c.hits.front()) << c.name;
        }
    }
    eng::RaycastHit hit;
    // From 15 to the stretched box's face at 18 makes 3; unscaled, the face would be at 19.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 15}, {0, 0, 1}, hit, 100.0f));
    EXPECT_NEAR(hit.distance, 3.0f, 0.05f) << "the box is scaled with its object";
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Lifted clear of the other boxes, whose tops are at 0.5, so the casts at height 3 can meet
    // nothing else.
    far->SetPosition({0, 3, 10});
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, hit, 100.0f));
    EXPECT_EQ(hit.collider->Owner().Name(), "far") << "a moved object is seen by the next query";

    SceneObject* eye = SceneObject::Create("camera");
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->SetAspect(1.0f);
    eye->SetPosition({0, 3, -5});
    // A round trip: the point is projected to the screen, and the ray cast back from there must
    // lead to the box around it.
    const Vector3 centre = camera->WorldToScreenPoint({0, 3, 10});
    ASSERT_TRUE(Physics::RaycastFromScreen(*camera, {centre.x, centre.y}, hit, 100.0f));
    EXPECT_EQ(hit.collider->Owner().Name(), "far");
}

TEST_F(PhysicsTest, ControllerFallsToTheGroundAndSlidesAlongWalls) {
    SceneObject* ground = SceneObject::Create("ground");
    ground->AddComponent<eng::MeshCollider>()->SetSharedMesh(Ground(20.0f));
    SceneObject* wall = SceneObject::Create("wall");
    wall->SetPosition({0, 1, 3});
    // Its near face is at z = 3 - 0.5 = 2.5, and it stands on the ground up to height 2.
    wall->AddComponent<eng::BoxCollider>()->SetSize({10, 2, 1});
    SceneObject* hero = SceneObject::Create("hero");
    hero->SetPosition({0, 2, 0});
    auto* controller = hero->AddComponent<eng::CharacterController>();

    // The condition drives the fall as well as testing it: it is called each frame, and SimpleMove
    // returns whether the controller is grounded. Falling 2 units takes about 0.64 s of the 2.4 s
    // allowed.
    ASSERT_TRUE(eng::testing::RunUntil([&] { return controller->SimpleMove({0, 0, 0}); }, 120, 0.02f));
    EXPECT_NEAR(hero->Position().y, 0.0f, 0.05f);
    eng::testing::RunFrames(10, 0.02f);
    EXPECT_TRUE(controller->SimpleMove({0, 0, 0})) << "grounded stays grounded at rest";

    // Into the wall at an angle: z stops at the wall (face at 2.5, radius 0.5), x keeps going.
    const std::uint8_t flags = controller->Move({2.0f, 0.0f, 4.0f});
    // The result is a set of flags and may hold the ground contact too, so the side bit is tested
    // alone.
    EXPECT_TRUE(flags & eng::CollisionSides);
    EXPECT_LT(hero->Position().z, 2.0f + 1e-3f);
    EXPECT_GT(hero->Position().z, 1.9f);
    EXPECT_GT(hero->Position().x, 1.5f) << "the motion slides along the wall";
    controller->SetEnabled(false);
    const Vector3 held = hero->Position();
    // Has to exist before the move below to catch what it logs.
    eng::testing::LogCapture logs;
    EXPECT_EQ(controller->Move({1, 0, 0}), eng::CollisionNone);
    EXPECT_EQ(hero->Position(), held);
    EXPECT_TRUE(logs.Contains("the controller is off"));
}

// What a controller's move meets: solid colliders of other objects on layers its own does not ignore, where
// they stand now (moved, turned into triggers or put on other layers just before the move), and nothing
// else; after the move the next query sees the controller where it went.
TEST_F(PhysicsTest, AControllerMeetsOnlySolidCollidersOfOthersOnLayersItMeets) {
    struct Case {
        const char* name;
        // Runs after the scene has had one step and right before the move, with no step between
        // unless the case makes one itself.
        std::function<void(SceneObject& hero, SceneObject& obstacle)> change;
        bool stopped;
    };
    const Case cases[] = {
        {"a solid box", [](SceneObject&, SceneObject&) {}, true},
        {"a trigger box",
         [](SceneObject&, SceneObject& o) { o.GetComponent<eng::BoxCollider>()->SetIsTrigger(true); }, false},
        {"a box made a trigger and solid again",
         [](SceneObject&, SceneObject& o) {
             // Both changes fall between two steps; the move has to go by the last one.
             o.GetComponent<eng::BoxCollider>()->SetIsTrigger(true);
             o.GetComponent<eng::BoxCollider>()->SetIsTrigger(false);
         },
         true},
        {"a box on an ignored layer", [](SceneObject&, SceneObject& o) { o.SetLayer(9); }, false},
        {"a box moved out of the way",
         [](SceneObject&, SceneObject& o) {
             o.SetPosition({0, 1, 30});
         },
         false},
        {"a box moved into the way from afar",
         [](SceneObject&, SceneObject& o) {
             // The step in between settles the box far away, so the move would miss it if it
             // relied on the place known from that step.
             o.SetPosition({0, 1, 30});
             eng::testing::RunFrames(1, 0.02f);
             o.SetPosition({0, 1, 3});
         },
         true},
        {"a sphere",
         [](SceneObject&, SceneObject& o) {
             // The box is switched off first, so only the sphere can stop the hero.
             o.GetComponent<eng::BoxCollider>()->SetEnabled(false);
             o.AddComponent<eng::SphereCollider>()->SetRadius(1.0f);
         },
         true},
        {"another controller",
         [](SceneObject&, SceneObject& o) {
             o.GetComponent<eng::BoxCollider>()->SetEnabled(false);
             // Lowered from 1 to 0 because a controller's position is at its feet, as the hero
             // standing at height 0 shows.
             o.SetPosition({0, 0, 3});
             o.AddComponent<eng::CharacterController>();
         },
         true},
        {"a box of its own object",
         [](SceneObject& hero, SceneObject& o) {
             o.GetComponent<eng::BoxCollider>()->SetEnabled(false);
             auto* own = hero.AddComponent<eng::BoxCollider>();
             // Put just where the obstacle stood, but it belongs to the hero and travels along, so
             // it must not block.
             own->SetCenter({0, 1, 3});
             own->SetSize({10, 2, 1});
         },
         false},
    };
    Physics::IgnoreLayerCollision(8, 9);
    for (const Case& c : cases) {
        // Gives each case a fresh start on top of the SetUp the framework has already run; the
        // ignored layer pair is then set again for this case.
        SetUp();
        Physics::IgnoreLayerCollision(8, 9);
        SceneObject* ground = SceneObject::Create("ground");
        ground->AddComponent<eng::MeshCollider>()->SetSharedMesh(Ground(40.0f));
        SceneObject* obstacle = SceneObject::Create("obstacle");
        obstacle->SetLayer(8);
        obstacle->SetPosition({0, 1, 3});
        obstacle->AddComponent<eng::BoxCollider>()->SetSize({10, 2, 1});
        SceneObject* hero = SceneObject::Create("hero");
        // Same layer as the obstacle, so they meet until a case changes that. The ground stays on
        // layer 0, which is not ignored.
        hero->SetLayer(8);
        auto* controller = hero->AddComponent<eng::CharacterController>();
        eng::testing::RunFrames(1, 0.02f);
        c.change(*hero, *obstacle);
        // Far enough to pass the obstacle altogether: its faces are at 2.5 and 3.5, and an
        // unhindered hero ends at 6.
        controller->Move({0, 0, 6});
        if (c.stopped) {
            // The box stops a hero of radius 0.5 at about 2, the sphere of radius 1 at about 1.5,
            // and the other controller at about 3 - 0.5 - 0.5 = 2.
            EXPECT_LT(hero->Position().z, 2.5f) << c.name;
            EXPECT_TRUE(controller->Flags() & eng::CollisionSides) << c.name;
        } else {
            EXPECT_NEAR(hero->Position().z, 6.0f, 1e-4f) << c.name;
        }
        EXPECT_TRUE(controller->IsGrounded()) << c.name;
        eng::RaycastHit hit;
        // Starts 3 behind the hero at chest height. For a hero at 6 that is z 3, inside the
        // obstacle where it was left in place as a trigger or on layer 9; ignoring triggers and
        // asking for layer 8 alone keep it out of the answer.
        ASSERT_TRUE(Physics::Raycast({0, 1, hero->Position().z - 3}, {0, 0, 1}, hit, 10.0f, 1u << 8,
                                     eng::QueryTriggerInteraction::Ignore))
            << c.name;
        EXPECT_EQ(hit.collider->Owner().Name(), "hero") << c.name << ": the query sees where it went";
        TearDown();
    }
}

TEST_F(PhysicsTest, BadMeshIsRefusedAndCollidesWithNothing) {
    eng::testing::LogCapture logs;
    auto mesh = Ground(5.0f);
    // Refused because the square has four vertices, so 3 is the highest index.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 9}));
    // Two indices make no triangle. After a refusal the mesh keeps its earlier triangles, which
    // the hit further down relies on.
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));
    mesh->SetNormals({{0, 1, 0}});  // one normal for four vertices
    SceneObject* ground = SceneObject::Create("ground");
    ground->AddComponent<eng::MeshCollider>()->SetSharedMesh(mesh);
    eng::RaycastHit hit;
    // A ray straight down onto the middle of the ground finds nothing while the normals don't fit
    // the vertices.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "one per vertex"));
    mesh->RecalculateNormals();
    // The mended mesh is handed to the collider once more before the ray is tried again.
    ground->GetComponent<eng::MeshCollider>()->SetSharedMesh(mesh);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(mesh->Normals()[0].y, 1.0f, 1e-5f) << "clockwise seen from above faces up";
}

TEST_F(PhysicsTest, AShortRayStartingJustOutsideAShapeStillHitsIt) {
    // A projectile casts a ray as long as its step each frame; the start may lie a hair off the surface.
    SceneObject* box = SceneObject::Create("box");
    box->AddComponent<eng::BoxCollider>();
    SceneObject* ball = SceneObject::Create("ball");
    ball->SetPosition({5, 0, 0});
    ball->AddComponent<eng::SphereCollider>();
    for (const float gap : {0.1f, 0.01f, 0.001f}) {
        SCOPED_TRACE(gap);
        eng::RaycastHit hit;
        // The slanted direction has a length of about 1.02, so a gap of 0.1 takes about 0.102 of
        // the 0.2 allowed.
        ASSERT_TRUE(Physics::Raycast({0, 0.2f, -0.5f - gap}, {0, -0.2f, 1}, hit, 0.2f));
        // Compares the objects themselves, not their names.
        EXPECT_EQ(&hit.collider->Owner(), box);
        ASSERT_TRUE(Physics::Raycast({5, 0, -0.5f - gap}, {0, 0, 1}, hit, 0.2f));
        EXPECT_EQ(&hit.collider->Owner(), ball);
    }
}

TEST_F(PhysicsTest, RaysMeetSpheresAndTurnedBoxesWhereTheirSurfacesAre) {
    SceneObject* ball = SceneObject::Create("ball");
    ball->SetPosition({0, 0, 10});
    ball->AddComponent<eng::SphereCollider>()->SetRadius(2.0f);
    SceneObject* box = SceneObject::Create("box");
    box->SetPosition({10, 0, 0});
    // Turns an edge, not a face, towards the rays along x and z.
    box->SetEulerAngles({0, 45, 0});
    box->AddComponent<eng::BoxCollider>()->SetSize({2, 2, 2});
    // Distance from the box's centre to its upright edges: each half side is 1, so √(1 + 1). The
    // edge facing the origin is at 10 - 1.414 = 8.586.
    const float kHalfDiagonal = std::sqrt(2.0f);
    struct Case {
        const char* name;
        Vector3 origin, direction;
        bool hits;
        float distance;
        // Left at zero where none is compared: on an edge two faces meet, and either one's normal
        // would do.
        Vector3 normal;
    };
    // Off centre, the ray passes 1 above the middle of a sphere of radius 2, so it enters √(4 - 1)
    // = √3 before the centre. For the face straight on, the origin lies 5 from the box's centre
    // along a face normal and the face 1 from it, leaving 4.
    const Case cases[] = {
        {"sphere head on", {0, 0, 0}, {0, 0, 1}, true, 8.0f, {0, 0, -1}},
        {"sphere off centre",
         {0, 1, 0},
         {0, 0, 1},
         true,
         10.0f - std::sqrt(3.0f),
         {0, 0.5f, -std::sqrt(3.0f) / 2}},
        {"sphere just missed", {0, 2.01f, 0}, {0, 0, 1}, false, 0, {}},
        {"sphere from a hair outside", {0, 0, 7.999f}, {0, 0, 1}, true, 0.001f, {0, 0, -1}},
        {"turned box on its edge", {0, 0, 0}, {1, 0, 0}, true, 10.0f - kHalfDiagonal, {}},
        {"turned box on a face", {10, 0, -5}, {0, 0, 1}, true, 5.0f - kHalfDiagonal, {}},
        {"turned box face straight on",
         {10.0f - 5.0f * std::sqrt(0.5f), 0, -5.0f * std::sqrt(0.5f)},
         {std::sqrt(0.5f), 0, std::sqrt(0.5f)},
         true,
         4.0f,
         {-std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
        {"turned box passed above", {0, 1.01f, 0}, {1, 0, 0}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.origin, c.direction, hit, 100.0f), c.hits);
        if (!c.hits) {
            continue;
        }
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Distances run along the unit direction, whatever length was passed in, so the expected
        // point is worked out from the normalized one.
        EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * c.distance)), 0.0f,
                    1e-3f);
        if (glm::length(c.normal) > 0.0f) {
            EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-3f);
        }
    }
}

TEST_F(PhysicsTest, BoxPairsReportOnlyWhenTheBoxesThemselvesOverlap) {
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 size;
        float yaw;
        bool meets;
        // Last and with a default, so the cases that don't tip their box can leave it out.
        float pitch = 0.0f;
    };
    // The first box is a unit cube turned 45 degrees about the vertical: its corners reach 0.707 along x
    // and z, its bounds overlap more than it does.
    const Case cases[] = {
        {"turned faces overlapping", {0.636f, 0.0f, -0.636f}, {1.0f, 1.0f, 1.0f}, 45.0f, true},
        {"bounds overlap, the boxes do not", {1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, false},
        {"a corner inside the other", {0.8f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, true},
        {"apart along a turned face", {0.6f, 0.0f, 0.6f}, {0.3f, 1.0f, 0.3f}, 45.0f, false},
        {"edges crossing, no centre inside", {0.7f, 0.0f, 0.7f}, {0.8f, 0.4f, 0.8f}, 0.0f, true},
        {"small box held inside", {0.1f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 10.0f, true},
        {"big box holding the cube", {2.0f, 0.0f, 0.0f}, {8.0f, 8.0f, 8.0f}, 30.0f, true},
        {"above, apart", {0.0f, 1.1f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, false},
        // A cube tipped 45 degrees about x beside the turned one: every face, and the bounds, overlap the
        // other box's reach; only the direction across their crossing edges keeps them apart.
        {"apart only across crossing edges", {1.16f, 1.16f, 0.7f}, {1.0f, 1.0f, 1.0f}, 0.0f, false, 45.0f},
    };
    // In the last case the direction (1, 1, 1) / √3 separates the cubes: the centres are (1.16 +
    // 1.16 + 0.7) / √3 = 1.74 apart along it and each cube reaches 0.70. Along x, by contrast,
    // they are 1.16 apart with reaches of 0.707 and 0.5, which overlap, so a check of faces alone
    // would report a meeting.
    for (const Case& c : cases) {
        g_Reports.clear();
        SceneObject* turned = BoxAt("turned", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 45.0f, true);
        SceneObject* other = BoxAt("other", c.at, c.size, c.yaw, false, c.pitch);
        // The trigger was made first, so its side is told first.
        Step();
        const std::vector<std::string> entered = {"turned enter other", "other enter turned"};
        EXPECT_EQ(g_Reports, c.meets ? entered : std::vector<std::string>{}) << c.what;
        // Moving apart reports the exit once.
        g_Reports.clear();
        other->SetPosition({20.0f, 0.0f, 0.0f});
        Step();
        Step();
        const std::vector<std::string> left = {"turned exit other", "other exit turned"};
        EXPECT_EQ(g_Reports, c.meets ? left : std::vector<std::string>{}) << c.what;
        // Case objects share names and places, so a pair left over would report again in the next
        // case.
        eng::World::DestroyImmediate(turned);
        eng::World::DestroyImmediate(other);
    }
}

TEST_F(PhysicsTest, PairsOfTwoSolidBoxesAndBoxesMeetingOtherShapesKeepTheirRules) {
    SceneObject* trigger = BoxAt("trigger", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, true);
    BoxAt("solid", {3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, false);
    // Half a unit into the solid box. Both have listeners, so only the rule for two solid
    // colliders keeps them quiet.
    BoxAt("wall", {3.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, false);
    SceneObject* ball = SceneObject::Create("ball");
    ball->SetPosition({0.0f, 0.0f, 5.0f});
    ball->AddComponent<Listener>();
    ball->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
    Step();
    // Two solid boxes overlapping tell nothing.
    EXPECT_TRUE(g_Reports.empty());
    // Box against sphere: the faces overlap by 0.5 + 0.5 - 0.9 = 0.1.
    ball->SetPosition({0.0f, 0.0f, 0.9f});
    Step();
    EXPECT_EQ(g_Reports, (std::vector<std::string>{"trigger enter ball", "ball enter trigger"}));
    g_Reports.clear();
    // The centres are now 1.1 apart against a joint reach of 1, so moving the trigger alone ends
    // the pair.
    trigger->SetPosition({0.0f, 0.0f, -0.2f});
    Step();
    EXPECT_EQ(g_Reports, (std::vector<std::string>{"trigger exit ball", "ball exit trigger"}));
}

TEST_F(PhysicsTest, SpheresAndCapsulesMeetingBoxesOrSpheresReportOnlyWhenTheShapesOverlap) {
    // The first shape is a trigger at the origin: a sphere of radius 0.5 (Ball), or a capsule of radius 0.5
    // whose core runs 0.5 either way up (Post) or along x (Log). The second is a solid box of the given size
    // (its edges 0.04 round) or a trigger sphere of radius size.x.
    enum Shape { Ball, Post, Log, Box };
    struct Case {
        const char* what;
        Shape first;
        Shape second;
        Vector3 at;
        Vector3 size;
        bool meets;
        // Left at 0 for all but the two cases with a turned pole.
        float yaw = 0.0f;  // the box's turn about the vertical
    };
    const Vector3 cube{1.0f, 1.0f, 1.0f};
    const Vector3 pole{0.2f, 1.0f, 0.2f};
    // Only x is read, as a radius of 0.3; the other two are unused for spheres.
    const Vector3 small{0.3f, 0.0f, 0.0f};
    // The round edges decide the turned pole's cases. Its edge reaches 0.06 × √2 + 0.04 = 0.125
    // towards the capsule: at 0.61 that leaves 0.485, within the radius of 0.5, at 0.64 it leaves
    // 0.515. A sharp edge would reach 0.141 and touch at 0.64 as well. For the capsule's end on a
    // sphere, the offset from the core's end at 0.5 is (0.5, 0.4), or 0.64, under the joint radius
    // of 0.8; (0.6, 0.6) gives 0.85.
    const Case cases[] = {
        {"sphere on a box face", Ball, Box, {0.98f, 0.0f, 0.0f}, cube, true},
        {"sphere short of a box face", Ball, Box, {1.02f, 0.0f, 0.0f}, cube, false},
        {"sphere on a box corner", Ball, Box, {0.8f, 0.8f, 0.0f}, cube, true},
        {"bounds overlap at a box corner", Ball, Box, {0.9f, 0.9f, 0.0f}, cube, false},
        {"sphere inside a box", Ball, Box, {0.5f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, true},
        {"capsule top in a box", Post, Box, {0.0f, 1.45f, 0.0f}, cube, true},
        {"capsule below a box", Post, Box, {0.0f, 1.55f, 0.0f}, cube, false},
        // The capsule's ends are far from the pole: only the middle of its core comes near.
        {"lying capsule across a pole", Log, Box, {0.0f, 0.0f, 0.55f}, pole, true},
        {"lying capsule beside a pole", Log, Box, {0.0f, 0.0f, 0.65f}, pole, false},
        // Turned, the pole shows the capsule a round edge: the nearest place on the capsule's core lies
        // between the places where the core crosses the pole's face planes.
        {"lying capsule on a turned pole's edge", Log, Box, {0.0f, 0.0f, 0.61f}, pole, true, 45.0f},
        {"lying capsule beside a turned pole's edge", Log, Box, {0.0f, 0.0f, 0.64f}, pole, false, 45.0f},
        {"capsule side on a sphere", Post, Ball, {0.75f, 0.0f, 0.0f}, small, true},
        {"capsule side short of a sphere", Post, Ball, {0.85f, 0.0f, 0.0f}, small, false},
        {"capsule end on a sphere", Post, Ball, {0.5f, 0.9f, 0.0f}, small, true},
        {"bounds overlap at a capsule end", Post, Ball, {0.6f, 1.1f, 0.0f}, small, false},
        {"spheres touching", Ball, Ball, {0.79f, 0.0f, 0.0f}, small, true},
        {"spheres apart", Ball, Ball, {0.81f, 0.0f, 0.0f}, small, false},
    };
    for (const Case& c : cases) {
        g_Reports.clear();
        SceneObject* first = nullptr;
        if (c.first == Ball) {
            first = &Area("first", {0.0f, 0.0f, 0.0f}, 0.5f)->Owner();
        } else {
            first = Unit("first", {0.0f, 0.0f, 0.0f});
            auto* capsule = first->GetComponent<eng::CapsuleCollider>();
            // Unit makes a solid capsule; against a solid box that would report nothing.
            capsule->SetIsTrigger(true);
            // 0 lays the capsule along x, 1 stands it up along y.
            capsule->SetDirection(c.first == Log ? 0 : 1);
        }
        // A second sphere is a trigger like the first shape, so those cases also show that two
        // triggers report each other.
        SceneObject* second = c.second == Box ? BoxAt("second", c.at, c.size, c.yaw, false)
                                              : &Area("second", c.at, c.size.x)->Owner();
        Step();
        const std::vector<std::string> entered = {"first enter second", "second enter first"};
        EXPECT_EQ(g_Reports, c.meets ? entered : std::vector<std::string>{}) << c.what;
        eng::World::DestroyImmediate(first);
        eng::World::DestroyImmediate(second);
    }
}

TEST_F(PhysicsTest, PairsAreFollowedWhileAListenerHearsThem) {
    // A trigger and a post, neither with a listener, placed inside each other and then left for a few steps:
    // nobody hears them, so nothing is followed, yet the pair is there once a listener comes.
    SceneObject* area = SceneObject::Create("area");
    auto* sphere = area->AddComponent<eng::SphereCollider>();
    sphere->SetRadius(1.0f);
    sphere->SetIsTrigger(true);
    SceneObject* post = SceneObject::Create("post");
    post->SetPosition({0.5f, 0.0f, 0.0f});
    post->AddComponent<eng::BoxCollider>();
    SceneObject* walker = SceneObject::Create("walker");
    walker->SetPosition({9.0f, 0.0f, 0.0f});
    walker->AddComponent<eng::BoxCollider>();
    // Kept so that a later case can end this very listener.
    eng::Component* hearing = nullptr;
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> reports;
    };
    // One scene carried through all cases, so their order matters. Only objects that have a
    // listener leave a line, which is why the post's enter shows a single one.
    const Case cases[] = {
        {"nobody hears", [] {}, {}},
        {"a walker coming in unheard",
         [&] {
             // Comes to overlap the area while nobody hears; this goes unreported until the area
             // itself gets a listener in the last case.
             walker->SetPosition({-0.5f, 0.0f, 0.0f});
         },
         {}},
        {"a listener hears what its object already overlaps",
         [&] { hearing = post->AddComponent<Listener>(); },
         {"post enter area"}},
        {"and its exit",
         [&] {
             post->SetPosition({5.0f, 0.0f, 0.0f});
         },
         {"post exit area"}},
        {"back in",
         [&] {
             // Inside once more, so that the next case ends the listener during an overlap; its
             // silence shows that losing the listener is not told as an exit.
             post->SetPosition({0.5f, 0.0f, 0.0f});
         },
         {"post enter area"}},
        {"the listener gone, the pair is forgotten", [&] { eng::World::DestroyImmediate(hearing); }, {}},
        {"a listener on the trigger hears both",
         [&] { area->AddComponent<Listener>(); },
         {"area enter post", "area enter walker"}},
    };
    for (const Case& c : cases) {
        g_Reports.clear();
        c.act();
        Step();
        // A second step, because a pair found anew in each step would then be reported twice.
        Step();
        EXPECT_EQ(g_Reports, c.reports) << c.name;
    }
}

TEST_F(PhysicsTest, ListenersMadeOrEndedByAReportCountFromTheNextReportOn) {
    // An area and two posts inside it, the area's collider made first: its pairs report in the posts'
    // order. The area's first enter adds or ends the second post's listener.
    struct Case {
        const char* name;
        // True: both posts have listeners from the start and the act ends the second's. False:
        // neither has one and the act gives the second one.
        bool secondHearsFirst;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"a listener added hears the later pair",
         false,
         {"area enter first", "area enter second", "second enter area"}},
        {"a listener ended hears nothing more",
         true,
         {"area enter first", "first enter area", "area enter second"}},
    };
    for (const Case& c : cases) {
        g_Reports.clear();
        SceneObject* area = SceneObject::Create("area");
        // Its act runs inside the step, between the first report and those that follow. It runs
        // once, so the area's enter with the second post only logs.
        auto* acting = area->AddComponent<ActingListener>();
        auto* sphere = area->AddComponent<eng::SphereCollider>();
        sphere->SetRadius(2.0f);
        sphere->SetIsTrigger(true);
        SceneObject* first = SceneObject::Create("first");
        first->SetPosition({0.5f, 0.0f, 0.0f});
        first->AddComponent<eng::BoxCollider>();
        SceneObject* second = SceneObject::Create("second");
        second->SetPosition({-0.5f, 0.0f, 0.0f});
        second->AddComponent<eng::BoxCollider>();
        if (c.secondHearsFirst) {
            // This listener is untouched by the act, so its line shows that the first pair still
            // finishes on both sides.
            first->AddComponent<Listener>();
            eng::Component* heard = second->AddComponent<Listener>();
            // Destroyed at once rather than later, so the listener is already gone when the second
            // pair's turn comes in the same step; the area's own side of that pair is still told.
            acting->act = [heard] { eng::World::DestroyImmediate(heard); };
        } else {
            // The pair's second side is looked up when its report is due, so a listener added
            // during the first report is heard from.
            acting->act = [second] { second->AddComponent<Listener>(); };
        }
        Step();
        EXPECT_EQ(g_Reports, c.reports) << c.name;
        eng::World::DestroyImmediate(area);
        eng::World::DestroyImmediate(first);
        eng::World::DestroyImmediate(second);
    }
}

}  // namespace

// The bounds are read straight from the collider, with no step run. They must apply scale first,
// then the turn, then the position, to the box's own centre as well as to its size.
TEST_F(PhysicsTest, ABoxsWorldBoundsHoldItTurnedAndScaledAboutItsCentre) {
    eng::SceneObject* object = eng::SceneObject::Create("Box");
    object->SetPosition({10.0f, 0.0f, 0.0f});
    object->SetRotation(eng::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    object->SetLocalScale({2.0f, 1.0f, 1.0f});
    auto* box = object->AddComponent<eng::BoxCollider>();
    // The offset is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0) and moved by the
    // object's position, which puts the centre at (10, 2, 0).
    box->SetCenter({1.0f, 0.0f, 0.0f});
    // Scaled to (2, 4, 6); the turn swaps the first two, giving (4, 2, 6) in the world, of which
    // the extents are half.
    box->SetSize({1.0f, 4.0f, 6.0f});
    const eng::Bounds bounds = box->WorldBounds();
    // The scaled local x (length 2) turns onto world y; the local y (4) onto world x.
    EXPECT_NEAR(bounds.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(bounds.center.y, 2.0f, 1e-4f);
    EXPECT_NEAR(bounds.extents.x, 2.0f, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.extents.z, 3.0f, 1e-4f);
}
