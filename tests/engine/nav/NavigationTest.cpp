/*
 * Builds small fields out of meshes or bare triangles, bakes them into a navigation mesh and
 * checks queries and agents on it. Most tests share one field, whose pieces the fixture places
 * before the build; agents are then put on it, sent off and stepped in frames of 0.02 s. Some
 * tests compare two walks for exact equality, one of them against a Detour crowd run side by side.
 * The build tests at the end do without the fixture and reset the engine themselves, since the
 * mesh is shared by the whole process.
 */
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/testing/MeshShapes.h"
#include "tests/support/FrameTest.h"

#include <DetourCrowd.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using eng::NavMesh;
using eng::NavMeshAgent;
using eng::SceneObject;
using eng::Vector3;

namespace {

// The layer index that SetUp names "Ground". The build picks its pieces by that name, so a piece
// has to carry this layer to count.
constexpr int kGround = 10;

// A 20 x 20 field with a wall across the middle, open at both ends, and a plateau no one can climb.
class NavigationTest : public testsupport::FrameTest {
protected:
    // The name and the pieces must be there before the build, which reads the scene as it stands.
    // The wall is 12 wide on a field of 20, so it covers x from -6 to 6 and leaves a gap of 4 at
    // each end.
    void SetUp() override {
        FrameTest::SetUp();
        eng::Layers::Define(kGround, "Ground");
        Piece("ground", eng::testing::PlaneMesh(20, 20), {0, 0, 0});
        Piece("wall", eng::testing::BoxMesh({12, 2, 1}), {0, 0, 0});
        Piece("plateau", eng::testing::BoxMesh({4, 2, 4}), {7, 0, 7});
        ASSERT_TRUE(NavMesh::BuildFromScene({"Ground"}));
    }
    void TearDown() override {
        eng::Layers::ResetNames();
        FrameTest::TearDown();
    }
    static void Piece(const char* name, std::shared_ptr<eng::Mesh> mesh, const Vector3& at) {
        SceneObject* piece = SceneObject::Create(name);
        piece->SetLayer(kGround);
        piece->SetPosition(at);
        piece->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    }
    // The position is set before the agent is added, so that it starts from there: tests ask
    // whether it is on the mesh without running a frame first.
    static NavMeshAgent* Agent(const char* name, const Vector3& at) {
        SceneObject* unit = SceneObject::Create(name);
        unit->SetPosition(at);
        return unit->AddComponent<NavMeshAgent>();
    }
};

TEST_F(NavigationTest, QueriesSampleWalkAndPathAroundTheWall) {
    eng::NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 1, -5}, hit, 2.0f));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
    EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 50}, hit, 2.0f)) << "far off the field";
    // The wall is 1 thick, so its middle is 0.5 from either face and a search of 0.3 finds no
    // ground.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f)) << "inside the wall";

    EXPECT_TRUE(NavMesh::Raycast({0, 0, -5}, {0, 0, 5}, hit)) << "the wall stops the walk";
    // The wall's face is at z = -0.5, and the walkable ground ends about half a unit before it, to
    // leave room for the agent's body. The tolerance takes up the rounding of the build.
    EXPECT_NEAR(hit.position.z, -1.0f, 0.3f);
    EXPECT_FALSE(NavMesh::Raycast({-8, 0, -5}, {-8, 0, 5}, hit)) << "past the wall's end";

    eng::NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathComplete);
    // Start, at least one turn and the end make three corners.
    EXPECT_GE(path.corners.size(), 3u) << "around one end of the wall";
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        length += eng::Distance(path.corners[i - 1], path.corners[i]);
    }
    // The straight line is 10 long. Round the end at x = 6 it is about 7.5 to the near corner, 1
    // past the wall and 7.5 back, so 16 at the least; a path through the wall would fail here.
    EXPECT_GT(length, 12.0f);
}

// The status alone (what an agent's destination check asks) is the one the full path gives, for every kind
// of end: around the wall, onto the plateau no one climbs, off the field, not a number.
TEST_F(NavigationTest, PathStatusIsTheFullPathsStatus) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 source;
        Vector3 target;
        eng::NavMeshPathStatus expected;
    };
    // The plateau row gives a partial path because the way can only come near the target. A source
    // off the field is as invalid as a target off it, and a way from a point to itself is
    // complete.
    const Case cases[] = {
        {{0, 0, -5}, {0, 0, 5}, eng::NavMeshPathStatus::PathComplete},
        {{-8, 0, -5}, {-8, 0, 5}, eng::NavMeshPathStatus::PathComplete},
        {{0, 0, -5}, {0, 0, -5}, eng::NavMeshPathStatus::PathComplete},
        {{0, 0, -5}, {7, 2, 7}, eng::NavMeshPathStatus::PathPartial},
        {{0, 0, -5}, {60, 0, 60}, eng::NavMeshPathStatus::PathInvalid},
        {{60, 0, 60}, {0, 0, 5}, eng::NavMeshPathStatus::PathInvalid},
        {{nan, 0, 0}, {0, 0, 5}, eng::NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        eng::NavMeshPath path;
        const bool found = NavMesh::CalculatePath(c.source, c.target, path);
        // The path's own status counts only when a path was found; a refusal stands for an invalid
        // one.
        const eng::NavMeshPathStatus full = found ? path.status : eng::NavMeshPathStatus::PathInvalid;
        const eng::NavMeshPathStatus status = NavMesh::PathStatus(c.source, c.target);
        EXPECT_EQ(status, full) << c.target.x << "," << c.target.y << "," << c.target.z;
        EXPECT_EQ(status, c.expected) << c.target.x << "," << c.target.y << "," << c.target.z;
    }
}

TEST_F(NavigationTest, AgentsArriveAreRefusedOffTheMeshWarpAndHoldAtScaleZero) {
    NavMeshAgent* runner = Agent("runner", {0, 0, -5});
    NavMeshAgent* lost = Agent("lost", {60, 0, 60});
    ASSERT_TRUE(runner->IsOnNavMesh());
    EXPECT_FALSE(lost->IsOnNavMesh());
    EXPECT_FALSE(lost->SetDestination({0, 0, 5}));

    struct Case {
        Vector3 target;
        bool accepted;
    };
    // The accepted target comes last on purpose: it is the one the rest of the test walks to. The
    // plateau is refused although a partial path leads towards it.
    const Case refusals[] = {{{60, 0, 60}, false}, {{7, 2, 7}, false}, {{0, 0, 5}, true}};
    for (const Case& c : refusals) {
        EXPECT_EQ(runner->SetDestination(c.target), c.accepted) << c.target.x << "," << c.target.z;
    }
    runner->SetStoppingDistance(0.5f);
    runner->SetSpeed(4.0f);
    EXPECT_TRUE(runner->PathPending());
    // No frame has run since the destination was set, so the way is not planned yet. The distance
    // is infinite until then, so a check for arrival can't take a waiting agent for one that is
    // there.
    EXPECT_EQ(runner->RemainingDistance(), std::numeric_limits<float>::infinity());
    eng::testing::RunFrames(30, 0.02f);
    EXPECT_TRUE(runner->HasPath());
    const Vector3 moving = runner->Owner().Position();
    EXPECT_GT(eng::Magnitude(runner->Velocity()), 1.0f);

    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(30, 0.02f);
    // Compared for equality, not nearness: 30 frames at scale 0 may not move the agent at all.
    EXPECT_EQ(runner->Owner().Position(), moving) << "scale 0 holds the agent";
    eng::Time::SetTimeScale(1.0f);

    // At most 1200 frames, or 24 s of game time, for a way of some 16 units at speed 4.
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] {
            return !runner->PathPending() &&
                   runner->RemainingDistance() <= runner->StoppingDistance() + 0.05f;
        },
        1200, 0.02f));
    eng::testing::RunFrames(30, 0.02f);
    // The agent halts about its stopping distance of 0.5 short of the target, and 0.7 leaves a
    // little room on top.
    EXPECT_LT(eng::Distance(runner->Owner().Position(), {0, 0, 5}), 0.7f);
    EXPECT_EQ(runner->Destination(), Vector3(0, 0, 5));
    EXPECT_GT(eng::Dot(runner->Owner().Forward(), Vector3(0, 0, 1)), -0.99f) << "turned on the way";

    // A yaw of 90 degrees turns forward from +z to +x, which is why x is checked against 1 below.
    EXPECT_TRUE(runner->Warp({-5, 0, -5}, eng::Quaternion::Euler(0, 90, 0)));
    EXPECT_NEAR(runner->Owner().Position().x, -5.0f, 0.1f);
    EXPECT_NEAR(runner->Owner().Forward().x, 1.0f, 1e-4f);
    EXPECT_FALSE(runner->HasPath()) << "a warp drops the path";
    EXPECT_FALSE(runner->Warp({60, 0, 60}));
    EXPECT_NEAR(runner->Owner().Position().x, -5.0f, 0.1f) << "a refused warp leaves the agent";
    EXPECT_TRUE(runner->IsOnNavMesh());
}

TEST_F(NavigationTest, StoppedAgentsKeepTheirPathAndWithoutAvoidanceOverlap) {
    NavMeshAgent* a = Agent("a", {-5, 0, -5});
    NavMeshAgent* b = Agent("b", {-5, 0, -5.2f});
    a->SetObstacleAvoidance(eng::ObstacleAvoidanceType::NoObstacleAvoidance);
    b->SetObstacleAvoidance(eng::ObstacleAvoidanceType::NoObstacleAvoidance);
    eng::testing::RunFrames(20, 0.02f);
    // They start 0.2 apart, and 20 frames without a destination must not push them away from each
    // other.
    EXPECT_LT(eng::Distance(a->Owner().Position(), b->Owner().Position()), 0.5f) << "no separation";

    const Vector3 start = a->Owner().Position();
    a->SetIsStopped(true);
    // A stopped agent still takes a destination and plans it, but stays in place. Once it is let
    // go it walks without being sent again.
    ASSERT_TRUE(a->SetDestination({5, 0, -5}));
    eng::testing::RunFrames(60, 0.02f);
    EXPECT_LT(eng::Distance(a->Owner().Position(), start), 0.05f);
    EXPECT_TRUE(a->HasPath());
    a->SetIsStopped(false);
    eng::testing::RunFrames(60, 0.02f);
    // 60 frames are 1.2 s, in which it must cover more than 3 units from x = -5.
    EXPECT_GT(a->Owner().Position().x, -2.0f);
    a->ResetPath();
    EXPECT_FALSE(a->HasPath());
}

// The same destination asked again, from where the agent stands, is answered alike while the ground stays
// and by the new ground once it changes.
TEST_F(NavigationTest, ADestinationAskedAgainIsAnsweredByTheGroundAsItIsNow) {
    NavMeshAgent* runner = Agent("runner", {0, 0, -5});
    ASSERT_TRUE(runner->IsOnNavMesh());
    // The second round repeats both questions from the same spot, so an answer kept from the first
    // round must agree with a fresh one, and a refusal must not spoil the target accepted before
    // it.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_TRUE(runner->SetDestination({0, 0, 5})) << ask;
        EXPECT_FALSE(runner->SetDestination({7, 2, 7})) << ask;
    }
    // Ground around the runner only: the far side of the field is no longer on it.
    const std::vector<Vector3> patch = {{-3, 0, -8}, {-3, 0, -2}, {3, 0, -2}, {3, 0, -8}};
    // Replaces the whole mesh under a living agent. The patch spans x from -3 to 3 and z from -8
    // to -2, so the agent at z = -5 is still on it, which the next line checks without a frame in
    // between.
    ASSERT_TRUE(NavMesh::Build(patch, {0, 1, 2, 0, 2, 3}));
    ASSERT_TRUE(runner->IsOnNavMesh());
    EXPECT_FALSE(runner->SetDestination({0, 0, 5}));
    // Inside the patch, so the refusal above is about the target and not about the agent having
    // lost its ground.
    EXPECT_TRUE(runner->SetDestination({1, 0, -4}));
    // And back: the whole field again, the first target reachable once more.
    ASSERT_TRUE(NavMesh::BuildFromScene({"Ground"}));
    EXPECT_TRUE(runner->SetDestination({0, 0, 5}));
}

// An agent sent to the same place every frame (as the units' AIs do) keeps the way it is on, with no new
// plan pending, and walks it as one sent there once; another place is planned anew.
TEST_F(NavigationTest, TheSamePlaceAskedAgainKeepsTheWayItIsOn) {
    // The first walk belongs to the agent sent once, the second to the one sent every frame.
    std::vector<Vector3> walks[2];
    for (const bool askEveryFrame : {false, true}) {
        NavMeshAgent* runner = Agent("runner", {0, 0, -5});
        ASSERT_TRUE(runner->SetDestination({0, 0, 5}));
        std::vector<Vector3>& walk = walks[askEveryFrame ? 1 : 0];
        for (int frame = 0; frame < 120; ++frame) {
            // Frame 0 is left out because the first plan is still pending until a frame has run.
            if (askEveryFrame && frame > 0) {
                ASSERT_TRUE(runner->SetDestination({0, 0, 5})) << frame;
                EXPECT_FALSE(runner->PathPending()) << "frame " << frame << ": planned again";
                EXPECT_TRUE(runner->HasPath()) << frame;
            }
            eng::testing::RunFrames(1, 0.02f);
            walk.push_back(runner->Owner().Position());
        }
        if (askEveryFrame) {
            ASSERT_TRUE(runner->SetDestination({-8, 0, -5}));
            EXPECT_TRUE(runner->PathPending()) << "another place is planned";
        }
        // Removed before the next round, so that the second runner has the field to itself and the
        // walks can be compared.
        eng::World::DestroyImmediate(&runner->Owner());
    }
    ASSERT_EQ(walks[0].size(), walks[1].size());
    for (std::size_t frame = 0; frame < walks[0].size(); ++frame) {
        EXPECT_EQ(walks[0][frame], walks[1][frame]) << "frame " << frame;
    }
    // The wall's near side is at z = -0.5, so a walk that ends beyond -1 has the turn in it;
    // otherwise the equality above would cover only the straight start.
    EXPECT_GT(walks[1].back().z, -1.0f) << "round the wall's end";
}

// An agent without avoidance walks its own corridor: frame for frame and bit for bit where Detour's crowd
// walks a lone agent of the same settings (the wrapper's), up to its arrival, round the wall's end and
// straight past it (where the corner, the way's end, is not looked for again while the walker keeps to the
// line).
TEST_F(NavigationTest, AWalkerWalksWhereTheCrowdWalksALoneAgent) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 goal;
        // The fewest frames the comparison has to cover, so that a loop that ends early can't pass
        // with almost nothing compared.
        int leastFrames;
    };
    const Case cases[] = {{"round the wall's end", {0, 0, -5}, {0, 0, 5}, 150},
                          {"straight past the wall", {-8, 0, -5}, {-8, 0, 5}, 100}};
    for (const Case& c : cases) {
        NavMeshAgent* runner = Agent("runner", c.start);
        runner->SetObstacleAvoidance(eng::ObstacleAvoidanceType::NoObstacleAvoidance);
        runner->SetStoppingDistance(0.5f);
        ASSERT_TRUE(runner->SetDestination(c.goal)) << c.name;

        // A second crowd on the same mesh, with one agent in it, serves as the measure. It is
        // stepped by hand and knows nothing of the runner.
        dtCrowd* crowd = dtAllocCrowd();
        ASSERT_TRUE(crowd->init(4, 2.0f, eng::NavMeshData::Mesh()));
        dtCrowdAgentParams params{};
        params.radius = runner->Radius();
        params.height = runner->Height();
        params.maxAcceleration = runner->Acceleration();
        params.maxSpeed = runner->Speed();
        params.pathOptimizationRange = runner->Radius() * 30.0f;
        // Neither obstacle avoidance nor separation is among the flags, to match the runner, which
        // has its avoidance turned off.
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        // Read back from the runner instead of taken from the case, so that both begin at the very
        // same point even if the agent was set onto the mesh. Detour reads three floats from the
        // address of x, so x, y and z must lie next to each other.
        const Vector3 start = runner->Owner().Position();
        const int index = crowd->addAgent(&start.x, &params);
        float target[3];
        dtPolyRef targetRef = 0;
        // A move request needs a polygon and a point on it, so the goal is first brought onto the
        // mesh, within the extents that the engine's own mesh data gives.
        crowd->getNavMeshQuery()->findNearestPoly(&c.goal.x, eng::NavMeshData::SearchExtents(),
                                                  crowd->getFilter(0), &targetRef, target);
        ASSERT_TRUE(crowd->requestMoveTarget(index, targetRef, target)) << c.name;

        int frames = 0;
        // The distance is infinite while the plan is pending, so the loop does start. One engine
        // frame and one crowd step of the same length go together on each turn, or the positions
        // would drift apart.
        for (; frames < 600 && runner->RemainingDistance() > runner->StoppingDistance() + 0.05f; ++frames) {
            eng::testing::RunFrames(1, 0.02f);
            crowd->update(0.02f, nullptr);
            const float* at = crowd->getAgent(index)->npos;
            const Vector3 walked = runner->Owner().Position();
            ASSERT_EQ(walked.x, at[0]) << c.name << ", frame " << frames;
            ASSERT_EQ(walked.y, at[1]) << c.name << ", frame " << frames;
            ASSERT_EQ(walked.z, at[2]) << c.name << ", frame " << frames;
        }
        dtFreeCrowd(crowd);
        EXPECT_GT(frames, c.leastFrames) << c.name;
        // Fewer than 600 means the distance ended the loop and not the frame limit.
        EXPECT_LT(frames, 600) << c.name << ": arrived";
        eng::World::DestroyImmediate(&runner->Owner());
    }
}

// Walkers meet no one: two sent from one spot to one place walk as one (Detour's crowd pushed agents that
// stood on the very same point apart, whatever their avoidance); agents that avoid are kept apart.
TEST_F(NavigationTest, WalkersAtOneSpotWalkAsOneAndAgentsThatAvoidKeepApart) {
    struct Case {
        eng::ObstacleAvoidanceType avoidance;
        bool apart;
    };
    const Case cases[] = {{eng::ObstacleAvoidanceType::NoObstacleAvoidance, false},
                          {eng::ObstacleAvoidanceType::HighQualityObstacleAvoidance, true}};
    for (const Case& c : cases) {
        // Both agents start on the same point, where there is no direction from one to the other
        // to push along.
        NavMeshAgent* a = Agent("a", {-5, 0, -5});
        NavMeshAgent* b = Agent("b", {-5, 0, -5});
        for (NavMeshAgent* agent : {a, b}) {
            agent->SetObstacleAvoidance(c.avoidance);
            ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
        }
        eng::testing::RunFrames(30, 0.02f);
        const float apart = eng::Distance(a->Owner().Position(), b->Owner().Position());
        if (c.apart) {
            EXPECT_GT(apart, 0.5f) << "avoiding";
        } else {
            EXPECT_LT(apart, 1e-4f) << "walking";
        }
        // Holds in both cases: more than 1 unit in 0.6 s, so that two agents who never set off
        // don't pass as walking together.
        EXPECT_GT(a->Owner().Position().x, -4.0f) << c.apart;
        eng::World::DestroyImmediate(&a->Owner());
        eng::World::DestroyImmediate(&b->Owner());
    }
}

// An agent that starts or stops avoiding on its way changes over to the crowd or to a walk of its own where it
// stands, and goes on to where it went.
TEST_F(NavigationTest, AnAgentThatChangesItsAvoidanceOnTheWayGoesOn) {
    NavMeshAgent* runner = Agent("runner", {-8, 0, -5});
    ASSERT_TRUE(runner->SetDestination({-8, 0, 5}));
    eng::testing::RunFrames(40, 0.02f);
    // The first change turns avoidance off and the second turns it on, so both kinds of handover
    // happen on one way.
    const eng::ObstacleAvoidanceType changes[] = {eng::ObstacleAvoidanceType::NoObstacleAvoidance,
                                                  eng::ObstacleAvoidanceType::LowQualityObstacleAvoidance};
    for (eng::ObstacleAvoidanceType avoidance : changes) {
        const Vector3 before = runner->Owner().Position();
        runner->SetObstacleAvoidance(avoidance);
        EXPECT_TRUE(runner->IsOnNavMesh());
        EXPECT_LT(eng::Distance(runner->Owner().Position(), before), 1e-3f) << "where it stands";
        EXPECT_EQ(runner->Destination(), Vector3(-8, 0, 5));
        // A handover may plan the way anew, so either a pending plan or a ready path will do;
        // having neither would mean the destination was dropped.
        EXPECT_TRUE(runner->PathPending() || runner->HasPath());
        eng::testing::RunFrames(40, 0.02f);
        // 40 frames are 0.8 s, time enough for more than 1 unit towards the goal at z = 5.
        EXPECT_GT(runner->Owner().Position().z, before.z + 1.0f) << "going on";
    }
    ASSERT_TRUE(eng::testing::RunUntil([&] { return runner->RemainingDistance() <= 0.05f; }, 600, 0.02f));
    EXPECT_LT(eng::Distance(runner->Owner().Position(), {-8, 0, 5}), 0.2f);
}

// Each row spoils one thing and names a piece of the error it must log: 5 indices are not whole
// triangles, index 7 has no vertex among 4, a vertex holds a NaN, and one setting is -1. In the
// last row the triangles are wound the other way, so their normals point down and nothing can
// stand on them.
TEST(NavMeshBuildTest, BadGroundIsRefusedWithAReason) {
    eng::testing::ResetEngine();
    eng::testing::LogCapture logs;
    const std::vector<Vector3> quad = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        eng::NavMeshBuildSettings settings;
        const char* reason;
    };
    const Case cases[] = {
        {quad, {0, 1, 2, 0, 2}, {}, "do not make"},
        {quad, {0, 1, 7}, {}, "outside the 4 vertices"},
        {{{nan, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2}, {}, "not a number"},
        {quad, {0, 1, 2}, {0.5f, 2.0f, 0.4f, 45.0f, -1.0f, 0.1f}, "build settings"},
        {quad, {0, 2, 1, 0, 3, 2}, {}, "nothing walkable"},  // facing down
    };
    for (const Case& c : cases) {
        logs.Clear();
        EXPECT_FALSE(NavMesh::Build(c.vertices, c.indices, c.settings)) << c.reason;
        EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, c.reason)) << c.reason;
    }
    // Five refusals in a row must leave no half-built mesh behind. The same quad wound upwards
    // then builds, so it was the faults that were refused and not the ground.
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_TRUE(NavMesh::Build(quad, {0, 1, 2, 0, 2, 3}));
    eng::testing::ResetEngine();
}

// Building the same ground again reuses its tile; other ground or other settings build afresh.
TEST(NavMeshBuildTest, RebuildsReuseOnlyTheSameGround) {
    eng::testing::ResetEngine();
    const std::vector<Vector3> small = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    const std::vector<Vector3> large = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
    const std::vector<int> quad = {0, 1, 2, 0, 2, 3};
    eng::NavMeshHit hit;
    // The second round builds the same ground after a Clear, and has to answer just like the first
    // even if its tile is reused.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(NavMesh::Build(small, quad)) << round;
        EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 0.5f)) << round;
        EXPECT_FALSE(NavMesh::SamplePosition({15, 0, 15}, hit, 0.5f)) << round;
        NavMesh::Clear();
        EXPECT_FALSE(NavMesh::HasMesh());
    }
    ASSERT_TRUE(NavMesh::Build(small, quad));
    ASSERT_TRUE(NavMesh::Build(small, quad));
    // Comes straight after two builds of the small ground, so a tile kept from those would show: x
    // = 15 lies outside the small field, which ends at 5, and inside the large one.
    ASSERT_TRUE(NavMesh::Build(large, quad));
    EXPECT_TRUE(NavMesh::SamplePosition({15, 0, 15}, hit, 0.5f)) << "the larger ground, not the last tile";

    // A wider agent keeps further from the edge: the same triangles under other settings are other ground.
    ASSERT_TRUE(NavMesh::Build(small, quad));
    // 4.2 is 0.8 from the edge at 5, enough for the default agent. With a radius of 2 the ground
    // ends near 3, which is 1.2 away and out of reach of a search of 0.1.
    EXPECT_TRUE(NavMesh::SamplePosition({4.2f, 0, 0}, hit, 0.1f));
    eng::NavMeshBuildSettings wide;
    wide.agentRadius = 2.0f;
    ASSERT_TRUE(NavMesh::Build(small, quad, wide));
    EXPECT_FALSE(NavMesh::SamplePosition({4.2f, 0, 0}, hit, 0.1f));
    eng::testing::ResetEngine();
}

}  // namespace
