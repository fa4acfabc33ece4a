/*
 * Sets two engine paths against the same work done straight on a library: agents moved by
 * NavMeshAgent against a Detour crowd, and rays cast through Physics against a Bullet collision
 * world. Both sides of a pair draw their input from the same helpers, so a difference in time
 * comes from the path taken and not from the scene. The crowd pair runs a fixed number of frames
 * because its state moves on with each step, while the ray pair repeats one unchanging pass. The
 * results are paired by benchmark name in main.
 */
#include "bench/common/Ratio.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/testing/MeshShapes.h"
#include "engine/testing/Testing.h"

#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace {

// Start and Goal lay agents out in two rows of 20, so 40 fills both. An agent numbered 40 would
// land on the place of agent 20.
constexpr int kAgents = 40;
constexpr int kCrowdFrames = 600;  // the goal names below carry it
constexpr int kColliders = 200;
constexpr int kRays = 1000;
constexpr float kStep = 1.0f / 60.0f;

// The 100 x 100 field with a grid of blocks, as the wrapper builds it.
void BuildField() {
    eng::testing::ResetEngine();
    // The name must exist before the mesh is built, since the build picks its pieces by layer name
    // while the pieces carry the number 10.
    eng::Layers::Define(10, "Ground");
    auto piece = [](std::shared_ptr<eng::Mesh> mesh, const eng::Vector3& at) {
        eng::SceneObject* object = eng::SceneObject::Create("piece");
        object->SetLayer(10);
        object->SetPosition(at);
        object->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    };
    piece(eng::testing::PlaneMesh(100, 100), {0, 0, 0});
    for (int x = -3; x <= 3; ++x) {
        for (int z = -3; z <= 3; ++z) {
            // Makes 49 blocks with centres from -30 (x = -3) to 42 (x = 3) on both axes. The
            // agents' rows at z = -46 and 46 lie beyond the outermost centres.
            piece(eng::testing::BoxMesh({4, 2, 4}), {x * 12.0f + 6.0f, 0, z * 12.0f + 6.0f});
        }
    }
    // Comes last because it reads the pieces already in the scene. The bare crowd uses the
    // resulting mesh too, through NavMeshData.
    eng::NavMesh::BuildFromScene({"Ground"});
}

// Agent 0 starts at (-46, 0, -46), agent 19 at x = 41.4 in the same row, and agent 20 opens the
// opposite row at (-46, 0, 46).
eng::Vector3 Start(int i) {
    return {-46.0f + (i % 20) * 4.6f, 0, i < 20 ? -46.0f : 46.0f};
}
// The start mirrored through the centre of the field: agent 0 goes from (-46, 0, -46) to (46, 0,
// 46). The two rows therefore cross and have to avoid each other.
eng::Vector3 Goal(int i) {
    return {46.0f - (i % 20) * 4.6f, 0, i < 20 ? 46.0f : -46.0f};
}

// The measured calls under their own names. The crowd frames run the same 600 steps from the start; the
// first ray pass of each benchmark is not measured.
[[gnu::noinline]] void StepAgents() {
    // One static call steps the whole crowd; it is not made once per agent.
    eng::NavMeshAgent::StepCrowd(kStep);
}

void BM_AgentsThroughNavMeshAgent(benchmark::State& state) {
    BuildField();
    std::vector<eng::NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        eng::SceneObject* unit = eng::SceneObject::Create("agent");
        unit->SetPosition(Start(i));
        auto* agent = unit->AddComponent<eng::NavMeshAgent>();
        agent->SetDestination(Goal(i));
        agents.push_back(agent);
    }
    for (auto _ : state) {
        benchsupport::Count(StepAgents);
        benchmark::ClobberMemory();
    }
    eng::testing::ResetEngine();
}
// The count is fixed so that both sides time the same stretch of the walk. At the bare crowd's top
// speed of 3.5, 600 frames cover at most 35 units, and the shortest way to a goal is 92, so
// arrived agents do not thin out the work.
BENCHMARK(BM_AgentsThroughNavMeshAgent)->Iterations(kCrowdFrames);

[[gnu::noinline]] void UpdateBareCrowd(dtCrowd& crowd) {
    crowd.update(kStep, nullptr);
}

void BM_BareCrowdUpdate(benchmark::State& state) {
    BuildField();
    dtCrowd* crowd = dtAllocCrowd();
    // 512 is the crowd's capacity and 2.0 the largest agent radius it must handle, not the values
    // of the agents added below.
    crowd->init(512, 2.0f, eng::NavMeshData::Mesh());
    const dtQueryFilter* filter = crowd->getFilter(0);
    const float* extents = eng::NavMeshData::SearchExtents();
    for (int i = 0; i < kAgents; ++i) {
        // Fields not set below stay zero, among them the query filter type, so the agents use
        // filter 0, the same one the searches here use.
        dtCrowdAgentParams params{};
        params.radius = 0.5f;
        params.height = 2.0f;
        params.maxAcceleration = 8.0f;
        params.maxSpeed = 3.5f;
        params.collisionQueryRange = 6.0f;
        params.pathOptimizationRange = 15.0f;
        params.separationWeight = 2.0f;
        // The separation weight and the avoidance type take effect only because their flags are
        // set here.
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = 3;
        float start[3];
        float goal[3];
        dtPolyRef startRef = 0;
        dtPolyRef goalRef = 0;
        const eng::Vector3 from = Start(i);
        const eng::Vector3 to = Goal(i);
        // Passing the address of x as a float[3] relies on Vector3 keeping x, y and z next to each
        // other.
        crowd->getNavMeshQuery()->findNearestPoly(&from.x, extents, filter, &startRef, start);
        crowd->getNavMeshQuery()->findNearestPoly(&to.x, extents, filter, &goalRef, goal);
        const int index = crowd->addAgent(start, &params);
        // The target needs its polygon as well as its point. addAgent looks up the start polygon
        // itself, so startRef is not handed on.
        crowd->requestMoveTarget(index, goalRef, goal);
    }
    for (auto _ : state) {
        benchsupport::Count(UpdateBareCrowd, *crowd);
        benchmark::ClobberMemory();
    }
    // Freed before the engine reset, so the crowd does not outlive the mesh it points to.
    dtFreeCrowd(crowd);
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareCrowdUpdate)->Iterations(kCrowdFrames);

struct Placed {
    eng::Vector3 position;
    eng::Vector3 size;
    // When set, size.x is the diameter; otherwise size holds the full edge lengths of a box.
    bool sphere;
};

struct RayCase {
    eng::Vector3 origin;
    eng::Vector3 direction;
};

std::vector<Placed> Colliders() {
    // Seeded anew on each call, so both ray benchmarks get the same colliders. Rays has its own
    // seed and does not depend on how many numbers were drawn before it.
    eng::Random::InitState(11);
    std::vector<Placed> placed;
    for (int i = 0; i < kColliders; ++i) {
        const eng::Vector3 at(eng::Random::Range(-50.0f, 50.0f), eng::Random::Range(0.0f, 4.0f),
                              eng::Random::Range(-50.0f, 50.0f));
        // Every third one is a sphere: 67 of the 200, the rest boxes.
        placed.push_back({at, eng::Vector3(eng::Random::Range(0.5f, 3.0f)), i % 3 == 0});
    }
    return placed;
}

std::vector<RayCase> Rays() {
    eng::Random::InitState(12);
    std::vector<RayCase> rays;
    for (int i = 0; i < kRays; ++i) {
        const eng::Vector3 origin(eng::Random::Range(-50.0f, 50.0f), 2.0f, eng::Random::Range(-50.0f, 50.0f));
        // Unit length makes the 100 used by both casts a true distance. The small y range keeps
        // most rays near the height band of 0 to 4 that holds the collider centres.
        const eng::Vector3 direction =
            eng::Normalized(eng::Vector3(eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-0.2f, 0.2f),
                                         eng::Random::Range(-1.0f, 1.0f)));
        rays.push_back({origin, direction});
    }
    return rays;
}

[[gnu::noinline]] int CastRays(const std::vector<RayCase>& rays) {
    int hits = 0;
    for (const RayCase& ray : rays) {
        eng::RaycastHit hit;
        hits += eng::Physics::Raycast(ray.origin, ray.direction, hit, 100.0f) ? 1 : 0;
    }
    return hits;
}

void BM_RaycastsThroughPhysics(benchmark::State& state) {
    eng::testing::ResetEngine();
    for (const Placed& p : Colliders()) {
        eng::SceneObject* object = eng::SceneObject::Create("collider");
        object->SetPosition(p.position);
        if (p.sphere) {
            object->AddComponent<eng::SphereCollider>()->SetRadius(p.size.x * 0.5f);
        } else {
            object->AddComponent<eng::BoxCollider>()->SetSize(p.size);
        }
    }
    const std::vector<RayCase> rays = Rays();
    CastRays(rays);
    int hits = 0;
    for (auto _ : state) {
        hits += benchsupport::Count(CastRays, rays);
        benchmark::DoNotOptimize(hits);
    }
    // Hits of one pass, since every pass casts the same rays. Comparing it with the other
    // benchmark's counter shows whether both worlds gave the same answers.
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    eng::testing::ResetEngine();
}
BENCHMARK(BM_RaycastsThroughPhysics);

[[gnu::noinline]] int TestBareRays(btCollisionWorld& world, const std::vector<RayCase>& rays) {
    int hits = 0;
    for (const RayCase& ray : rays) {
        const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
        // Bullet takes an end point instead of a direction and a length: from (0, 2, 0) along (1,
        // 0, 0) the ray ends at (100, 2, 0).
        const eng::Vector3 end = ray.origin + ray.direction * 100.0f;
        const btVector3 to(end.x, end.y, end.z);
        // The callback keeps the closest hit so far, so each ray needs a fresh one.
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        world.rayTest(from, to, callback);
        hits += callback.hasHit() ? 1 : 0;
    }
    return hits;
}

void BM_BareBulletRayTest(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const Placed& p : Colliders()) {
        if (p.sphere) {
            shapes.push_back(std::make_unique<btSphereShape>(p.size.x * 0.5f));
        } else {
            // btBoxShape takes half extents, hence the 0.5.
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(p.size.x, p.size.y, p.size.z) * 0.5f));
        }
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        object->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(p.position.x, p.position.y, p.position.z)));
        world.addCollisionObject(object.get());
        objects.push_back(std::move(object));
    }
    world.updateAabbs();
    const std::vector<RayCase> rays = Rays();
    TestBareRays(world, rays);
    int hits = 0;
    for (auto _ : state) {
        hits += benchsupport::Count(TestBareRays, world, rays);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    // The world holds plain pointers, and the objects, declared after it, are destroyed first.
    // They are taken out here so that the world's destructor does not touch freed ones.
    for (auto& object : objects) {
        world.removeCollisionObject(object.get());
    }
}
BENCHMARK(BM_BareBulletRayTest);

}  // namespace

int main(int argc, char** argv) {
    // Benchmark adds "/iterations:600" to the name of a benchmark with a fixed count, so the crowd
    // names must carry it.
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"agents_frame_vs_bare_crowd_update", "BM_AgentsThroughNavMeshAgent/iterations:600",
             "BM_BareCrowdUpdate/iterations:600", 1.3},
            {"raycasts_vs_bare_bullet_ray_test", "BM_RaycastsThroughPhysics", "BM_BareBulletRayTest", 1.3},
        });
}
