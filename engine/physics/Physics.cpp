#include "engine/physics/Physics.h"

#include "engine/core/Application.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene3d/Mesh.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace eng {
namespace {

// Rays longer than this are cut: a float ray end further out loses all precision.
constexpr float kMaxRayLength = 100000.0f;
constexpr std::uint64_t kUnread = ~0ull;

bool sm_Ignore[Layers::Count][Layers::Count] = {};

struct SceneWorld;

struct Body {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    std::uint64_t id = 0;
    SceneObject* owner = nullptr;
    const CharacterController* controller = nullptr;
    SceneWorld* world = nullptr;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    // The shape as a convex one, for the controller's sweeps; null for a mesh (or no shape).
    btConvexShape* convex = nullptr;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    Vector3 scale{std::nanf("")};
    Matrix4x4 pose{0.0f};
    // The owner's pose mark when it was last read: an owner that did not move is skipped.
    std::uint64_t stamp = kUnread;
    int layer = 0;
    bool trigger = false;
    // Whether the owner carries a trigger listener: pairs where neither side does are not followed.
    bool heard = false;
    // The listeners' generation `heard` was marked at; a body not marked yet has none.
    std::uint64_t heardGeneration = ~0ull;
    // Counted in its world's `contactBodies` while in the world.
    bool contact = false;
    // Placed since its bounds in the broad phase were last brought up to date (listed in `staleBounds`).
    bool staleBounds = false;
    // Placed since its object was made: a kinematic body's first placement is a jump, not a move.
    bool placed = false;
    // The rigid body that simulates this collider, and the Bullet body (inside `object`) while it does.
    Ref<Rigidbody> rigid;
    btRigidBody* simulated = nullptr;
    // Simulated and moved by the solver (not kinematic).
    bool dynamic = false;

    bool Detects() const { return !controller || controller->DetectCollisions(); }
};

Body* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<Body*>(object->getUserPointer()) : nullptr;
}
Body* BodyOf(const btBroadphaseProxy* proxy) {
    return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool LayersMeet(int a, int b) {
    return !sm_Ignore[a & 31][b & 31];
}

// Whether a trigger pair may report: different objects, layers not ignored, both seen.
bool Interacts(const Body& a, const Body& b) {
    return a.owner != b.owner && LayersMeet(a.layer, b.layer) && a.Detects() && b.Detects();
}

// Whether the trigger step follows the pair: a trigger on one side, a listener on one side, and they may
// report. The broad phase keeps every pair that may report, listened to or not, so that a pair is there
// when a listener comes.
bool Followed(const Body& a, const Body& b) {
    return (a.trigger || b.trigger) && (a.heard || b.heard) && Interacts(a, b);
}

// Only pairs with a trigger need the narrow phase: solid colliders never push each other.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        Body* ba = BodyOf(a);
        Body* bb = BodyOf(b);
        // Solid pairs meet only where the solver moves one of them.
        return ba && bb && (ba->trigger || bb->trigger || ba->dynamic || bb->dynamic) && Interacts(*ba, *bb);
    }
};

// Whether two boxes overlap (touching counts), by the separating-axis test: a trigger needs no contact
// points, and working them out for box pairs (a unit's trigger on the floor, two units' triggers) cost more
// than all the rest of the step. A little slack on the rotation keeps near-parallel edges from reading as
// a separating axis, as the contact generation does.
bool BoxesOverlap(const btBoxShape& boxA, const btTransform& poseA, const btBoxShape& boxB,
                  const btTransform& poseB) {
    constexpr btScalar kSlack = 1e-5f;
    const btVector3 ea = boxA.getHalfExtentsWithMargin();
    const btVector3 eb = boxB.getHalfExtentsWithMargin();
    const btMatrix3x3& ra = poseA.getBasis();
    const btMatrix3x3& rb = poseB.getBasis();
    btScalar r[3][3];
    btScalar absR[3][3];
    btScalar t[3];
    const btVector3 d = poseB.getOrigin() - poseA.getOrigin();
    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = ra.getColumn(i);
        t[i] = d.dot(axis);
        for (int j = 0; j < 3; ++j) {
            r[i][j] = axis.dot(rb.getColumn(j));
            absR[i][j] = std::abs(r[i][j]) + kSlack;
        }
    }
    // Packed triggers mostly hold each other's centres: that settles the pair before the axes are tried.
    if (std::abs(t[0]) <= ea[0] && std::abs(t[1]) <= ea[1] && std::abs(t[2]) <= ea[2]) {
        return true;
    }
    btScalar s[3];
    for (int j = 0; j < 3; ++j) {
        s[j] = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    }
    if (std::abs(s[0]) <= eb[0] && std::abs(s[1]) <= eb[1] && std::abs(s[2]) <= eb[2]) {
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        const btScalar reach = ea[i] + eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > reach) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar reach = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j] + eb[j];
        if (std::abs(s[j]) > reach) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar reach =
                ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j] + eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reach) {
                return false;
            }
        }
    }
    return true;
}

// Squared distance from the point to the box of half extents `half` about the origin.
btScalar PointBoxDistance2(const btVector3& point, const btVector3& half) {
    btScalar sum = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar out = std::max(btFabs(point[i]) - half[i], btScalar(0));
        sum += out * out;
    }
    return sum;
}

// Least squared distance from the segment from `a` to `b` to the box of half extents `half` about the
// origin. Along the segment the squared distance is convex, and a quadratic between the places where the
// segment crosses a face's plane: the least of the pieces' least values is the answer.
btScalar SegmentBoxDistance2(const btVector3& a, const btVector3& b, const btVector3& half) {
    const btVector3 along = b - a;
    // The ends and up to six crossings; unused places hold the far end.
    std::array<btScalar, 8> cuts;
    cuts.fill(1);
    cuts[0] = 0;
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        if (along[i] == btScalar(0)) {
            continue;
        }
        for (const btScalar plane : {-half[i], half[i]}) {
            const btScalar t = (plane - a[i]) / along[i];
            if (t > 0 && t < 1) {
                cuts[count++] = t;
            }
        }
    }
    std::sort(cuts.begin(), cuts.end());
    btScalar best = PointBoxDistance2(a, half);
    for (int k = 0; k < count; ++k) {
        best = std::min(best, PointBoxDistance2(a + along * cuts[k], half));
        if (k + 1 == count) {
            break;
        }
        // Within the piece each axis is either inside the slab (no term) or past one face (a square).
        const btScalar middle = (cuts[k] + cuts[k + 1]) / 2;
        btScalar slope = 0;
        btScalar pull = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar at = a[i] + along[i] * middle;
            if (btFabs(at) > half[i]) {
                const btScalar face = at > 0 ? half[i] : -half[i];
                slope += along[i] * along[i];
                pull += along[i] * (face - a[i]);
            }
        }
        if (slope > 0) {
            const btScalar t = pull / slope;
            if (t > cuts[k] && t < cuts[k + 1]) {
                best = std::min(best, PointBoxDistance2(a + along * t, half));
            }
        }
    }
    return best;
}

// A sphere or a capsule as Bullet measures it: a core segment (a point for a sphere) grown by a radius,
// its margin.
struct RoundCore {
    btVector3 a;
    btVector3 b;
    btScalar radius;
};

bool IsRound(int shapeType) {
    return shapeType == SPHERE_SHAPE_PROXYTYPE || shapeType == CAPSULE_SHAPE_PROXYTYPE;
}

RoundCore CoreOf(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar radius = static_cast<const btSphereShape*>(shape)->getRadius();
        return {pose.getOrigin(), pose.getOrigin(), radius};
    }
    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    btVector3 end(0, 0, 0);
    end[capsule->getUpAxis()] = capsule->getHalfHeight();
    return {pose(end), pose(-end), capsule->getRadius()};
}

// Squared distance from the point to the segment from `a` to `b`.
btScalar PointSegmentDistance2(const btVector3& point, const btVector3& a, const btVector3& b) {
    const btVector3 along = b - a;
    const btScalar length2 = along.length2();
    const btScalar t =
        length2 > 0 ? btClamped((point - a).dot(along) / length2, btScalar(0), btScalar(1)) : 0;
    return (a + along * t - point).length2();
}

// Whether a round shape and a box overlap (touching counts): the round core comes within its radius and
// the box's margin of the box's core, the shapes the contact generation measures.
bool RoundBoxOverlap(const RoundCore& round, const btBoxShape& box, const btTransform& boxPose) {
    const btScalar reach = round.radius + box.getMargin();
    if (round.a == round.b) {
        // A sphere's core is a point: what the segment's search would find, found at once.
        return PointBoxDistance2(boxPose.invXform(round.a), box.getHalfExtentsWithoutMargin()) <=
               reach * reach;
    }
    return SegmentBoxDistance2(boxPose.invXform(round.a), boxPose.invXform(round.b),
                               box.getHalfExtentsWithoutMargin()) <= reach * reach;
}

// Whether two round shapes of which one is a sphere overlap (touching counts).
bool RoundSphereOverlap(const RoundCore& round, const RoundCore& sphere) {
    const btScalar reach = round.radius + sphere.radius;
    return PointSegmentDistance2(sphere.a, round.a, round.b) <= reach * reach;
}

// A trigger pair: its colliders' ids, the lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

PairKey KeyOf(const Body& a, const Body& b) {
    return std::minmax(a.id, b.id);
}

// The trigger pairs overlapping after this step, gathered while the pairs are dispatched.
std::vector<PairKey>& CurrentOverlaps();

// Trigger pairs of boxes, spheres and capsules (but two capsules) are answered by an overlap test alone,
// with no contact points: explosions are spheres, units carry a box and a capsule, and the contact
// generation's depth search for shapes sunk into each other was most of the trigger step. Every other pair
// keeps Bullet's contact generation. A pair's shapes stay what they were when it met (a rebuilt shape
// leaves the world and meets its pairs anew), so a pair answered here never has contact points of its own.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Two solid colliders (one of them simulated) need real contact points for the solver.
    if (first->hasContactResponse() && second->hasContactResponse()) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    const int typeA = first->getCollisionShape()->getShapeType();
    const int typeB = second->getCollisionShape()->getShapeType();
    const bool boxA = typeA == BOX_SHAPE_PROXYTYPE;
    const bool boxB = typeB == BOX_SHAPE_PROXYTYPE;
    const bool answered = (boxA && boxB) || (boxA && IsRound(typeB)) || (IsRound(typeA) && boxB) ||
                          (IsRound(typeA) && IsRound(typeB) &&
                           (typeA == SPHERE_SHAPE_PROXYTYPE || typeB == SPHERE_SHAPE_PROXYTYPE));
    if (!answered) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    Body* a = BodyOf(first);
    Body* b = BodyOf(second);
    if (!a || !b || !Followed(*a, *b)) {
        return;
    }
    bool overlap = false;
    if (boxA && boxB) {
        overlap = BoxesOverlap(
            *static_cast<const btBoxShape*>(first->getCollisionShape()), first->getWorldTransform(),
            *static_cast<const btBoxShape*>(second->getCollisionShape()), second->getWorldTransform());
    } else if (boxA || boxB) {
        const btCollisionObject& box = boxA ? *first : *second;
        overlap = RoundBoxOverlap(CoreOf(boxA ? *second : *first),
                                  *static_cast<const btBoxShape*>(box.getCollisionShape()),
                                  box.getWorldTransform());
    } else {
        const bool sphereB = typeB == SPHERE_SHAPE_PROXYTYPE;
        overlap = RoundSphereOverlap(CoreOf(sphereB ? *first : *second), CoreOf(sphereB ? *second : *first));
    }
    if (overlap) {
        CurrentOverlaps().push_back(KeyOf(*a, *b));
    }
}

// The collision configuration holds only the algorithm table and memory pools, no state of a world: every
// scene's world shares one, so that loading a scene does not build and clear the pools anew.
btDefaultCollisionConfiguration& SharedConfig();
btVector3& SharedGravity();

struct SceneWorld {
    explicit SceneWorld(const Scene* owner) : scene(owner) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&NearCallback);
        // Pairs are read only by the trigger step, which gathers them first: a body that moves does not
        // look for its new pairs at once, each time it is placed.
        broadphase.m_deferedcollide = true;
        world.setGravity(SharedGravity());
    }
    const Scene* scene;
    btCollisionDispatcher dispatcher{&SharedConfig()};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &SharedConfig()};
    PairFilter filter;
    std::size_t bodies = 0;
    // Bodies the solver moves: while there are none the world is not stepped.
    std::size_t dynamicBodies = 0;
    // Bodies whose trigger pairs take Bullet's contact generation (see NeedsContacts): while there are any,
    // the world's pairs are dispatched every step, so that their contact points age as they always did.
    std::size_t contactBodies = 0;
    // The solid bodies in the world, by collider id: all that a controller's sweep may meet.
    std::vector<Body*> solids;
};

struct State {
    // Declared before the worlds, which return their pairs' memory to it when they go.
    btDefaultCollisionConfiguration config;
    std::map<std::uint64_t, std::unique_ptr<Body>> bodies;  // by collider id: creation order
    std::map<const Collider*, std::uint64_t> ids;
    std::vector<std::unique_ptr<SceneWorld>> worlds;
    // Sorted, each pair once; the second is this step's, its storage kept from step to step.
    std::vector<PairKey> overlaps;
    std::vector<PairKey> current;
    std::uint64_t syncedGeneration = ~0ull;
    bool hooked = false;
    // The listeners' generation and the bodies when `heard` was last marked; `anyHeard` its answer.
    std::uint64_t listenerGeneration = ~0ull;
    bool bodiesChanged = true;
    bool anyHeard = false;
    // The listeners by their components, sorted by component for look-up, as of `mappedGeneration`; kept
    // from map to map.
    std::vector<std::pair<const Component*, const TriggerListener*>> listeners;
    // The objects those listeners are attached to, sorted, each once.
    std::vector<const SceneObject*> listenerOwners;
    std::uint64_t mappedGeneration = ~0ull;
    // Bodies placed since their bounds in the broad phase were brought up to date, in the order placed.
    std::vector<Body*> staleBounds;
    // A sweep's candidates, storage kept from sweep to sweep.
    std::vector<Body*> sweepCandidates;
    // Solid pairs touching after the last step (one side simulated), sorted, each once.
    std::vector<PairKey> touching;
};

State& S() {
    static State state;
    return state;
}

btDefaultCollisionConfiguration& SharedConfig() {
    return S().config;
}

btVector3& SharedGravity() {
    static btVector3 gravity(0, btScalar(-9.81), 0);
    return gravity;
}

std::vector<PairKey>& CurrentOverlaps() {
    return S().current;
}

btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

SceneWorld& WorldFor(const Scene* scene) {
    for (auto& world : S().worlds) {
        if (world->scene == scene) {
            return *world;
        }
    }
    return *S().worlds.emplace_back(std::make_unique<SceneWorld>(scene));
}

void DropEmptyWorlds() {
    std::erase_if(S().worlds, [](const std::unique_ptr<SceneWorld>& world) { return world->bodies == 0; });
}

std::unique_ptr<btCollisionShape> MakeShape(Body& body, const ColliderGeometry& geometry,
                                            const Vector3& scale) {
    const Vector3 s = glm::abs(scale);
    body.triangles.reset();
    switch (geometry.shape) {
        case ColliderShape::Box:
            return std::make_unique<btBoxShape>(ToBt(glm::abs(geometry.size) * s * 0.5f));
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(std::abs(geometry.radius) * std::max({s.x, s.y, s.z}));
        case ColliderShape::Capsule: {
            const int axis = std::clamp(geometry.direction, 0, 2);
            const float across = axis == 0   ? std::max(s.y, s.z)
                                 : axis == 1 ? std::max(s.x, s.z)
                                             : std::max(s.x, s.y);
            const float radius = std::abs(geometry.radius) * across;
            const float height = std::max(0.0f, std::abs(geometry.height) * s[axis] - 2.0f * radius);
            if (axis == 0) {
                return std::make_unique<btCapsuleShapeX>(radius, height);
            }
            if (axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(radius, height);
            }
            return std::make_unique<btCapsuleShape>(radius, height);
        }
        case ColliderShape::Mesh: {
            const Mesh* mesh = geometry.mesh.get();
            if (!mesh) {
                return nullptr;
            }
            if (std::string error = mesh->Validate(); !error.empty()) {
                Log::Error("MeshCollider on {}: {}", body.owner->Path(), error);
                return nullptr;
            }
            const std::vector<int> indices = mesh->Triangles();
            if (indices.empty()) {
                return nullptr;
            }
            body.triangles = std::make_unique<btTriangleMesh>();
            const auto& vertices = mesh->Vertices();
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                body.triangles->addTriangle(ToBt(vertices[static_cast<std::size_t>(indices[i])] * scale),
                                            ToBt(vertices[static_cast<std::size_t>(indices[i + 1])] * scale),
                                            ToBt(vertices[static_cast<std::size_t>(indices[i + 2])] * scale));
            }
            return std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), true);
        }
    }
    return nullptr;
}

// Meshes, and trigger capsules (which may meet another capsule), are the shapes whose trigger pairs the
// near callback leaves to Bullet's contact generation.
bool NeedsContacts(const Body& body) {
    const int type = body.shape->getShapeType();
    return type == TRIANGLE_MESH_SHAPE_PROXYTYPE || (body.trigger && type == CAPSULE_SHAPE_PROXYTYPE);
}

// The broad phase holds each body's bounds, which only ray casts and the trigger pass read: a body placed
// several times between two such reads (a controller's slides and ground probes, its agent's step) brings
// its bounds up to date once, when one of them comes.
void MarkBoundsStale(Body& body) {
    if (!body.staleBounds) {
        body.staleBounds = true;
        S().staleBounds.push_back(&body);
    }
}

void FlushBounds() {
    State& state = S();
    for (Body* body : state.staleBounds) {
        body->staleBounds = false;
        if (body->inWorld) {
            body->world->world.updateSingleAabb(body->object.get());
        }
    }
    state.staleBounds.clear();
}

void AddObject(Body& body) {
    btDiscreteDynamicsWorld& world = body.world->world;
    // Our pair filter decides every pair: the filter groups are left open.
    if (body.simulated) {
        world.addRigidBody(body.simulated, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
        world.btCollisionWorld::addCollisionObject(body.object.get(), btBroadphaseProxy::DefaultFilter,
                                                   btBroadphaseProxy::AllFilter);
    }
}

void AddToWorld(Body& body) {
    AddObject(body);
    if (body.dynamic) {
        ++body.world->dynamicBodies;
    }
}

void RemoveFromWorld(Body& body) {
    if (body.staleBounds) {
        std::erase(S().staleBounds, &body);
        body.staleBounds = false;
    }
    if (body.inWorld) {
        body.world->world.removeCollisionObject(body.object.get());
        body.inWorld = false;
        std::erase(body.world->solids, &body);
        if (body.dynamic) {
            --body.world->dynamicBodies;
        }
    }
    if (body.contact) {
        --body.world->contactBodies;
        body.contact = false;
    }
}

// The enabled rigid body on the collider's object that simulates this collider, or null: solid colliders
// only, and only the first one the rigid body meets.
Rigidbody* SimulatorOf(const Body& body) {
    if (body.trigger || body.controller) {
        return nullptr;
    }
    Rigidbody* rigid = body.owner->GetComponent<Rigidbody>();
    if (!rigid || !rigid->IsActiveAndEnabled()) {
        return nullptr;
    }
    const std::uint64_t taken = rigid->BodyId();
    if (taken != 0 && taken != body.id && S().bodies.count(taken)) {
        return nullptr;
    }
    return rigid;
}

// A plain collision object, or a Bullet rigid body when a rigid body simulates the collider, keeping the
// pose the old object had.
void MakeObject(Body& body) {
    const btTransform pose = body.object ? body.object->getWorldTransform() : btTransform::getIdentity();
    Rigidbody* rigid = SimulatorOf(body);
    if (body.rigid && body.rigid.Get() != rigid && body.rigid->BodyId() == body.id) {
        body.rigid->SetBodyId(0);
    }
    body.rigid = Ref<Rigidbody>(rigid);
    body.simulated = nullptr;
    body.dynamic = false;
    body.placed = false;
    if (rigid && body.shape) {
        rigid->SetBodyId(body.id);
        // Bullet moves no concave shape: a mesh stays where its object puts it.
        const bool kinematic = rigid->IsKinematic() || !body.convex;
        const btScalar mass = kinematic ? btScalar(0) : std::max(rigid->Mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            body.shape->calculateLocalInertia(mass, inertia);
        }
        auto simulated = std::make_unique<btRigidBody>(mass, nullptr, body.shape.get(), inertia);
        if (kinematic) {
            simulated->setCollisionFlags(simulated->getCollisionFlags() |
                                         btCollisionObject::CF_KINEMATIC_OBJECT);
            simulated->setActivationState(DISABLE_DEACTIVATION);
        } else if (!rigid->UseGravity()) {
            simulated->setFlags(simulated->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            simulated->setGravity(btVector3(0, 0, 0));
        }
        body.simulated = simulated.get();
        body.dynamic = !kinematic;
        body.object = std::move(simulated);
    } else {
        body.object = std::make_unique<btCollisionObject>();
    }
    body.object->setUserPointer(&body);
    body.object->setWorldTransform(pose);
    body.object->setInterpolationWorldTransform(pose);
    if (body.trigger) {
        body.object->setCollisionFlags(body.object->getCollisionFlags() |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    const PhysicMaterial& material = body.collider->Material();
    body.object->setFriction(material.friction);
    body.object->setRestitution(material.bounciness);
}

void BuildShape(Body& body) {
    RemoveFromWorld(body);
    body.shape = MakeShape(body, body.collider->Geometry(), body.scale);
    body.convex = dynamic_cast<btConvexShape*>(body.shape.get());
    MakeObject(body);
    if (body.shape) {
        body.object->setCollisionShape(body.shape.get());
        AddToWorld(body);
        body.inWorld = true;
        if (!body.trigger) {
            std::vector<Body*>& solids = body.world->solids;
            solids.insert(
                std::lower_bound(solids.begin(), solids.end(), body.id,
                                 [](const Body* entry, std::uint64_t id) { return entry->id < id; }),
                &body);
        }
        body.contact = NeedsContacts(body);
        if (body.contact) {
            ++body.world->contactBodies;
        }
    }
}

void PlaceBody(Body& body) {
    SceneObject& owner = *body.owner;
    const ColliderGeometry geometry = body.collider->Geometry();
    const Vector3 position =
        geometry.shape == ColliderShape::Mesh ? owner.Position() : owner.TransformPoint(geometry.center);
    const Quaternion q = owner.Rotation();
    const btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), ToBt(position));
    body.object->setWorldTransform(pose);
    // A kinematic body's velocity is worked out from its last pose, so that it pushes what it meets; any
    // other placement is a jump.
    if (!body.simulated || body.dynamic || !body.placed) {
        body.object->setInterpolationWorldTransform(pose);
    }
    if (body.simulated) {
        body.simulated->activate(true);
    }
    body.placed = true;
    if (body.inWorld) {
        MarkBoundsStale(body);
    }
}

void SyncBody(Body& body) {
    SceneObject& owner = *body.owner;
    if (body.world->scene != owner.GetScene()) {
        RemoveFromWorld(body);
        --body.world->bodies;
        body.world = &WorldFor(owner.GetScene());
        ++body.world->bodies;
        body.scale = Vector3(std::nanf(""));
        body.stamp = kUnread;
        DropEmptyWorlds();
    }
    body.trigger = body.collider->IsTrigger();
    if (owner.PoseStamp() == body.stamp) {
        return;
    }
    body.stamp = owner.PoseStamp();
    body.layer = owner.Layer();
    const Vector3 scale = owner.LossyScale();
    if (scale != body.scale) {
        body.scale = scale;
        BuildShape(body);
    }
    const Matrix4x4& pose = owner.LocalToWorldMatrix();
    if (pose != body.pose) {
        body.pose = pose;
        PlaceBody(body);
    }
}

void Sync(bool force = false) {
    State& state = S();
    if (!force && state.syncedGeneration == SceneObject::TransformGeneration()) {
        return;
    }
    for (auto& [id, body] : state.bodies) {
        SyncBody(*body);
    }
    state.syncedGeneration = SceneObject::TransformGeneration();
}

// Maps the live listeners by their components, unless the map is of the listeners' generation already.
void MapListeners(State& state) {
    if (state.mappedGeneration == TriggerListener::Generation()) {
        return;
    }
    state.mappedGeneration = TriggerListener::Generation();
    auto& listeners = state.listeners;
    listeners.clear();
    for (const TriggerListener* listener : TriggerListener::Live()) {
        if (const Component* component = listener->AsComponent()) {
            listeners.emplace_back(component, listener);
        }
    }
    std::sort(listeners.begin(), listeners.end());
    auto& owners = state.listenerOwners;
    owners.clear();
    for (const auto& [component, listener] : listeners) {
        if (const SceneObject* owner = component->OwnerIfAttached()) {
            owners.push_back(owner);
        }
    }
    std::sort(owners.begin(), owners.end(), std::less<>());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
}

// The mapped listener that is this component, or null.
const TriggerListener* MarkedListener(const State& state, const Component* component) {
    const auto at = std::lower_bound(state.listeners.begin(), state.listeners.end(), component,
                                     [](const std::pair<const Component*, const TriggerListener*>& entry,
                                        const Component* key) { return std::less<>()(entry.first, key); });
    return at != state.listeners.end() && at->first == component ? at->second : nullptr;
}

void Deliver(std::uint64_t a, std::uint64_t b, bool enter) {
    State& state = S();
    auto ia = state.bodies.find(a);
    auto ib = state.bodies.find(b);
    if (ia == state.bodies.end() || ib == state.bodies.end()) {
        return;
    }
    Ref<Collider> first = ia->second->ref;
    Ref<Collider> second = ib->second->ref;
    const std::pair<Ref<Collider>, Ref<Collider>> order[2] = {{first, second}, {second, first}};
    const std::uint64_t selfIds[2] = {a, b};
    for (int side = 0; side < 2; ++side) {
        const auto& [self, other] = order[side];
        if (!self || !other) {
            return;
        }
        // Each receiver with its listener, so that the call casts nothing.
        std::vector<std::pair<Ref<Component>, TriggerListener*>> receivers;
        // While no listener came or went since the body was marked, a body that hears nothing has no
        // listener to find. A component is a listener exactly when it is among the live listeners mapped
        // at the listeners' generation (mapped again when a report made or ended one), so the walk casts
        // nothing. The body is found anew, since the first side's listeners may have taken colliders away.
        const auto body = state.bodies.find(selfIds[side]);
        const std::uint64_t generation = TriggerListener::Generation();
        const bool marked = body != state.bodies.end() && body->second->heardGeneration == generation &&
                            state.listenerGeneration == generation;
        if (!marked || body->second->heard) {
            MapListeners(state);
            for (const auto& component : self->Owner().Components()) {
                if (const TriggerListener* listener = MarkedListener(state, component.get())) {
                    // The registry lists listeners as constant; the listeners themselves are not.
                    receivers.emplace_back(component.get(), const_cast<TriggerListener*>(listener));
                }
            }
        }
        for (auto& [receiver, listener] : receivers) {
            if (!receiver || !other) {
                continue;
            }
            if (enter) {
                listener->OnTriggerEnter(*other);
            } else {
                listener->OnTriggerExit(*other);
            }
        }
    }
}

// Marks the bodies whose objects carry a trigger listener (asked again only when a listener came or went
// or the bodies changed); whether any does.
bool MarkHeard() {
    State& state = S();
    if (!state.bodiesChanged && state.listenerGeneration == TriggerListener::Generation()) {
        return state.anyHeard;
    }
    state.bodiesChanged = false;
    state.listenerGeneration = TriggerListener::Generation();
    MapListeners(state);
    // An attached component is among its object's components: an object hears exactly when it is the
    // owner of a listener, found among the few owners instead of by a walk over its components.
    const auto& owners = state.listenerOwners;
    state.anyHeard = false;
    for (auto& [id, body] : state.bodies) {
        body->heard = std::binary_search(owners.begin(), owners.end(), body->owner, std::less<>());
        body->heardGeneration = state.listenerGeneration;
        state.anyHeard = state.anyHeard || body->heard;
    }
    return state.anyHeard;
}

// The pairs that entered (true) and left (false) between two sorted lists that hold a pair once each: one
// walk over both, in pair order.
std::vector<std::pair<PairKey, bool>> PairChanges(const std::vector<PairKey>& current,
                                                  const std::vector<PairKey>& last) {
    std::vector<std::pair<PairKey, bool>> changes;
    auto now = current.begin();
    auto before = last.begin();
    while (now != current.end() || before != last.end()) {
        if (before == last.end() || (now != current.end() && *now < *before)) {
            changes.push_back({*now++, true});
        } else if (now == current.end() || *before < *now) {
            changes.push_back({*before++, false});
        } else {
            ++now;
            ++before;
        }
    }
    return changes;
}

// Within this distance two solid colliders touch (resting contacts hover about zero).
constexpr btScalar kTouchDistance = 0.001f;

void DeliverCollision(std::uint64_t a, std::uint64_t b, bool enter) {
    State& state = S();
    auto ia = state.bodies.find(a);
    auto ib = state.bodies.find(b);
    if (ia == state.bodies.end() || ib == state.bodies.end()) {
        return;
    }
    const Ref<Collider> sides[2][2] = {{ia->second->ref, ib->second->ref},
                                       {ib->second->ref, ia->second->ref}};
    for (const auto& [self, other] : sides) {
        if (!self || !other) {
            return;
        }
        std::vector<std::pair<Ref<Component>, CollisionListener*>> receivers;
        for (const auto& component : self->Owner().Components()) {
            if (auto* listener = dynamic_cast<CollisionListener*>(component.get())) {
                receivers.emplace_back(component.get(), listener);
            }
        }
        for (auto& [receiver, listener] : receivers) {
            if (!receiver || !other) {
                continue;
            }
            if (enter) {
                listener->OnCollisionEnter(*other);
            } else {
                listener->OnCollisionExit(*other);
            }
        }
    }
}

// Once per fixed step, in the worlds that hold bodies the solver moves: kinematic bodies go where they were
// asked to, the world is stepped by the fixed step, simulated objects take their bodies' poses, and the
// solid pairs that began or stopped touching are reported. Worlds with no such body (a battle's) are not
// stepped at all.
void StepDynamics() {
    State& state = S();
    const bool any = std::any_of(state.worlds.begin(), state.worlds.end(),
                                 [](const auto& world) { return world->dynamicBodies > 0; });
    if (!any) {
        if (!state.touching.empty()) {
            const std::vector<PairKey> ended = std::exchange(state.touching, {});
            for (const PairKey& pair : ended) {
                DeliverCollision(pair.first, pair.second, false);
            }
        }
        return;
    }
    for (auto& [id, body] : state.bodies) {
        Rigidbody* rigid = body->rigid.Get();
        if (rigid && rigid->BodyId() == id && rigid->HasPendingMove()) {
            body->owner->SetPosition(rigid->PendingMove());
            rigid->ClearPendingMove();
        }
    }
    Sync();
    FlushBounds();
    std::vector<PairKey> touching;
    for (auto& world : state.worlds) {
        if (world->dynamicBodies == 0) {
            continue;
        }
        world->world.stepSimulation(Time::FixedDeltaTime(), 0);
        const int count = world->dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold* manifold = world->dispatcher.getManifoldByIndexInternal(i);
            Body* a = BodyOf(manifold->getBody0());
            Body* b = BodyOf(manifold->getBody1());
            if (!a || !b || a->trigger || b->trigger || !(a->dynamic || b->dynamic)) {
                continue;
            }
            for (int j = 0; j < manifold->getNumContacts(); ++j) {
                if (manifold->getContactPoint(j).getDistance() <= kTouchDistance) {
                    touching.push_back(KeyOf(*a, *b));
                    break;
                }
            }
        }
    }
    // Simulated objects take their bodies' poses; the bodies are marked placed at them.
    for (auto& [id, body] : state.bodies) {
        if (!body->dynamic || !body->inWorld || !body->simulated->isActive()) {
            continue;
        }
        SceneObject& owner = *body->owner;
        const btTransform& pose = body->simulated->getWorldTransform();
        const btQuaternion r = pose.getRotation();
        const Quaternion rotation{r.x(), r.y(), r.z(), r.w()};
        const Vector3 offset = rotation * (body->collider->Geometry().center * owner.LossyScale());
        owner.SetRotation(rotation);
        owner.SetPosition(FromBt(pose.getOrigin()) - offset);
        body->stamp = owner.PoseStamp();
        body->pose = owner.LocalToWorldMatrix();
    }
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    if (touching == state.touching) {
        return;
    }
    const std::vector<std::pair<PairKey, bool>> changes = PairChanges(touching, state.touching);
    state.touching = std::move(touching);
    for (const auto& [pair, enter] : changes) {
        DeliverCollision(pair.first, pair.second, enter);
    }
}

// After each fixed step: what overlaps now against what overlapped after the last one. With no listener on
// any collider's object, and no pair that keeps contact points, there is nothing to find: the bodies are
// placed when a query asks, and the pairs' bounds are collided when a pass runs again (a body that moved
// stays among the broad phase's moved bodies until then).
void StepTriggers() {
    State& state = S();
    if (state.bodies.empty()) {
        state.overlaps.clear();
        return;
    }
    // Bodies that keep contact points need the pass even when nobody listens.
    const bool pass = MarkHeard() || std::any_of(state.worlds.begin(), state.worlds.end(),
                                                 [](const auto& world) { return world->contactBodies > 0; });
    std::vector<PairKey>& current = state.current;
    current.clear();
    if (pass) {
        Sync(true);
        FlushBounds();
        for (auto& world : state.worlds) {
            // Every placed body's bounds were brought up to date just above (FlushBounds), so the pass over
            // all bounds that Bullet's full detection step starts with is left out: the pairs and their
            // contacts only. The calls go to the broad phase and the near callback themselves, past the
            // world's and the dispatcher's profiling samples.
            world->broadphase.calculateOverlappingPairs(&world->dispatcher);
            btBroadphasePairArray& pairs =
                world->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
            for (int i = 0; i < pairs.size(); ++i) {
                NearCallback(pairs[i], world->dispatcher, world->world.getDispatchInfo());
            }
            const int count = world->dispatcher.getNumManifolds();
            for (int i = 0; i < count; ++i) {
                const btPersistentManifold* manifold = world->dispatcher.getManifoldByIndexInternal(i);
                Body* a = BodyOf(manifold->getBody0());
                Body* b = BodyOf(manifold->getBody1());
                if (!a || !b || !Followed(*a, *b)) {
                    continue;
                }
                bool touching = false;
                for (int j = 0; j < manifold->getNumContacts() && !touching; ++j) {
                    touching = manifold->getContactPoint(j).getDistance() <= 0.0f;
                }
                if (touching) {
                    current.push_back(KeyOf(*a, *b));
                }
            }
        }
    }
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
    if (current == state.overlaps) {
        return;
    }
    const std::vector<std::pair<PairKey, bool>> changes = PairChanges(current, state.overlaps);
    std::swap(state.overlaps, current);
    // A collider switched off while the reports run leaves silently: detaching it forgets its pairs.
    for (const auto& [pair, enter] : changes) {
        Deliver(pair.first, pair.second, enter);
    }
}

struct RayHitRecord {
    Body* body;
    float fraction;
    btVector3 normal;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
    unsigned mask = Physics::kAllLayers;
    bool hitTriggers = true;
    bool nearestOnly = false;
    std::vector<RayHitRecord> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body* body = BodyOf(proxy);
        return body && body->Detects() && ((mask >> (body->layer & 31)) & 1u) &&
               (hitTriggers || !body->trigger);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Body* body = BodyOf(result.m_collisionObject);
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        hits.push_back({body, result.m_hitFraction, normal});
        m_collisionObject = result.m_collisionObject;
        if (nearestOnly) {
            // A little slack keeps hits at the same distance, so that ties go by collider id.
            m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction * 1.00001f + 1e-7f);
        }
        return m_closestHitFraction;
    }
};

// Where a ray from `from` along `along` (fraction 1 at its end) first enters a sphere or a box, worked out
// exactly: the same shape the convex cast sees (a box's half extents with margin, a sphere's radius), for
// far less work. Other shapes, and a ray that starts inside the shape, are the convex cast's to answer.
enum class ExactRay { Miss, Hit, NotExact };

ExactRay ExactRayHit(const btCollisionObject& object, const btVector3& from, const btVector3& along,
                     btScalar& fraction, btVector3& normal) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar radius = static_cast<const btSphereShape*>(shape)->getRadius();
        const btVector3 offset = from - pose.getOrigin();
        const btScalar c = offset.length2() - radius * radius;
        if (c <= 0) {
            return ExactRay::NotExact;
        }
        const btScalar a = along.length2();
        const btScalar b = along.dot(offset);
        const btScalar disc = b * b - a * c;
        if (a <= 0 || disc < 0) {
            return ExactRay::Miss;
        }
        const btScalar t = (-b - btSqrt(disc)) / a;
        if (t < 0 || t > 1) {
            return ExactRay::Miss;
        }
        fraction = t;
        normal = (offset + along * t) / radius;
        return ExactRay::Hit;
    }
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        const btMatrix3x3& basis = pose.getBasis();
        const btVector3 start = basis.transpose() * (from - pose.getOrigin());
        const btVector3 dir = basis.transpose() * along;
        if (btFabs(start.x()) <= half.x() && btFabs(start.y()) <= half.y() && btFabs(start.z()) <= half.z()) {
            return ExactRay::NotExact;
        }
        btScalar enter = -BT_LARGE_FLOAT;
        btScalar leave = BT_LARGE_FLOAT;
        int axis = -1;
        btScalar side = 0;
        for (int i = 0; i < 3; ++i) {
            if (btFabs(dir[i]) < SIMD_EPSILON) {
                if (btFabs(start[i]) > half[i]) {
                    return ExactRay::Miss;
                }
                continue;
            }
            btScalar near = (-half[i] - start[i]) / dir[i];
            btScalar far = (half[i] - start[i]) / dir[i];
            if (near > far) {
                std::swap(near, far);
            }
            if (near > enter) {
                enter = near;
                axis = i;
                side = dir[i] > 0 ? btScalar(-1) : btScalar(1);
            }
            leave = std::min(leave, far);
        }
        if (axis < 0 || enter > leave || enter < 0 || enter > 1) {
            return ExactRay::Miss;
        }
        fraction = enter;
        btVector3 local(0, 0, 0);
        local[axis] = side;
        normal = basis * local;
        return ExactRay::Hit;
    }
    return ExactRay::NotExact;
}

// The broadphase's candidates for one ray: spheres and boxes answered exactly, the rest by the convex cast.
struct ExactRayCallback : btBroadphaseRayCallback {
    ExactRayCallback(const btVector3& rayFrom, const btVector3& rayTo,
                     btCollisionWorld::RayResultCallback& out)
        : from(rayFrom), along(rayTo - rayFrom), result(out) {
        fromPose.setIdentity();
        fromPose.setOrigin(rayFrom);
        toPose.setIdentity();
        toPose.setOrigin(rayTo);
        const btVector3 dir = along.normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? BT_LARGE_FLOAT : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(along);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == btScalar(0)) {
            return false;
        }
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) {
            return true;
        }
        btScalar fraction = 0;
        btVector3 normal;
        switch (ExactRayHit(*object, from, along, fraction, normal)) {
            case ExactRay::Hit:
                if (fraction < result.m_closestHitFraction) {
                    btCollisionWorld::LocalRayResult hit(object, nullptr, normal, fraction);
                    result.addSingleResult(hit, true);
                }
                break;
            case ExactRay::Miss:
                break;
            case ExactRay::NotExact:
                btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                                object->getWorldTransform(), result);
                break;
        }
        return true;
    }
    btVector3 from;
    btVector3 along;
    btTransform fromPose;
    btTransform toPose;
    btCollisionWorld::RayResultCallback& result;
};

bool HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && Physics::QueriesHitTriggers());
}

std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             unsigned mask, QueryTriggerInteraction triggers, bool nearestOnly) {
    std::vector<RaycastHit> out;
    const Vector3 dir = Normalized(direction);
    if (S().bodies.empty() || SqrMagnitude(dir) == 0.0f || !(maxDistance > 0.0f) ||
        !std::isfinite(origin.x + origin.y + origin.z)) {
        return out;
    }
    Sync();
    FlushBounds();
    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    RayCollector collector;
    // The GJK cast finds a convex shape also when the ray starts just outside its surface, as a projectile's
    // short per-frame ray does; the default cast misses such hits.
    collector.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    collector.mask = mask;
    collector.hitTriggers = HitsTriggers(triggers);
    collector.nearestOnly = nearestOnly;
    for (auto& world : S().worlds) {
        ExactRayCallback candidates(from, to, collector);
        world->world.getBroadphase()->rayTest(from, to, candidates);
    }
    // One hit per collider (a mesh reports each triangle), nearest first, ties by collider id.
    std::sort(collector.hits.begin(), collector.hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.body->id < b.body->id;
    });
    std::set<std::uint64_t> seen;
    for (const RayHitRecord& record : collector.hits) {
        if (!seen.insert(record.body->id).second) {
            continue;
        }
        const float distance = record.fraction * length;
        out.push_back(
            {origin + dir * distance, Normalized(FromBt(record.normal)), distance, record.body->ref});
        if (nearestOnly) {
            break;
        }
    }
    return out;
}

// A little more than the contact margins, around the sweep's bounds: a candidate outside them cannot be met.
constexpr btScalar kSweepSlack = 0.01f;

// The convex sweep Bullet's world makes (`convexSweepTest`), over the world's solid bodies instead of the
// broad phase: a controller meets only solid colliders of other objects whose layers its own does not
// ignore (on the battle field the ground, the units ignoring each other), and the broad phase's walk
// passed over every trigger box and explosion area to find them. Each candidate takes its current pose and
// is swept against only when its bounds come near the sweep's, by the same time-of-impact query, in
// collider id order (of two hits at one distance the older collider's stands).
void SweepSolids(Body& mover, const btConvexShape& shape, const btTransform& from, const btTransform& to,
                 btCollisionWorld::ConvexResultCallback& result) {
    State& state = S();
    std::vector<Body*>& candidates = state.sweepCandidates;
    // Bringing a candidate up to date may rebuild it or move it to another world: the walk is over a copy.
    candidates.assign(mover.world->solids.begin(), mover.world->solids.end());
    btVector3 sweptMin;
    btVector3 sweptMax;
    btVector3 endMin;
    btVector3 endMax;
    shape.getAabb(from, sweptMin, sweptMax);
    shape.getAabb(to, endMin, endMax);
    sweptMin.setMin(endMin);
    sweptMax.setMax(endMax);
    const btVector3 slack(kSweepSlack, kSweepSlack, kSweepSlack);
    sweptMin -= slack;
    sweptMax += slack;
    for (Body* other : candidates) {
        // The layer as the object has it now: a body is brought up to date only when it may be met.
        if (other == &mover || other->owner == mover.owner ||
            !LayersMeet(mover.layer, other->owner->Layer())) {
            continue;
        }
        SyncBody(*other);
        if (other->world != mover.world || !other->inWorld || other->trigger) {
            continue;
        }
        const btTransform& pose = other->object->getWorldTransform();
        btVector3 min;
        btVector3 max;
        other->shape->getAabb(pose, min, max);
        if (min.x() > sweptMax.x() || max.x() < sweptMin.x() || min.y() > sweptMax.y() ||
            max.y() < sweptMin.y() || min.z() > sweptMax.z() || max.z() < sweptMin.z()) {
            continue;
        }
        btCollisionWorld::objectQuerySingle(&shape, from, to, other->object.get(), other->shape.get(), pose,
                                            result, 0.0f);
        if (result.m_closestHitFraction == btScalar(0)) {
            break;
        }
    }
}

}  // namespace

// ---- the backend ----

void PhysicsBackend::Attach(Collider& collider) {
    State& state = S();
    if (!state.hooked) {
        state.hooked = true;
        Application::AddFrameHook(
            FramePhase::PostFixedUpdate,
            [] { Physics::Simulate(); }, FrameOrder::kPhysics);
    }
    if (state.bodies.count(collider.Id())) {
        return;
    }
    auto body = std::make_unique<Body>();
    body->collider = &collider;
    body->ref = Ref<Collider>(&collider);
    body->id = collider.Id();
    body->owner = &collider.Owner();
    body->controller = dynamic_cast<const CharacterController*>(&collider);
    body->world = &WorldFor(collider.Owner().GetScene());
    ++body->world->bodies;
    body->object = std::make_unique<btCollisionObject>();
    body->object->setUserPointer(body.get());
    state.bodiesChanged = true;
    Body& placed = *body;
    state.bodies.emplace(collider.Id(), std::move(body));
    SyncBody(placed);
}

void PhysicsBackend::Detach(Collider& collider) {
    State& state = S();
    auto it = state.bodies.find(collider.Id());
    if (it == state.bodies.end()) {
        return;
    }
    Body& body = *it->second;
    RemoveFromWorld(body);
    if (body.rigid && body.rigid->BodyId() == body.id) {
        body.rigid->SetBodyId(0);
    }
    --body.world->bodies;
    const std::uint64_t id = body.id;
    state.bodies.erase(it);
    state.bodiesChanged = true;
    DropEmptyWorlds();
    // Switching off reports nothing: the pair is forgotten, so switching on again reports enter anew.
    std::erase_if(state.overlaps, [id](const auto& pair) { return pair.first == id || pair.second == id; });
    std::erase_if(state.touching, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

void PhysicsBackend::Rebuild(Collider& collider) {
    auto it = S().bodies.find(collider.Id());
    if (it == S().bodies.end()) {
        return;
    }
    Body& body = *it->second;
    body.trigger = collider.IsTrigger();
    BuildShape(body);
    body.pose = Matrix4x4(0.0f);
    body.stamp = kUnread;
    SyncBody(body);
}

PhysicsBackend::Sweep PhysicsBackend::SweepController(CharacterController& controller,
                                                      const Vector3& offset) {
    Sweep sweep;
    auto it = S().bodies.find(controller.Id());
    if (it == S().bodies.end()) {
        return sweep;
    }
    Body& body = *it->second;
    // The controller's own pose; its bounds wait for the next query that reads them.
    SyncBody(body);
    btConvexShape* convex = body.convex;
    const float length = Magnitude(offset);
    if (!convex || !body.inWorld || length <= 0.0f) {
        return sweep;
    }
    const btTransform from = body.object->getWorldTransform();
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBt(offset));
    btCollisionWorld::ClosestConvexResultCallback collector(from.getOrigin(), to.getOrigin());
    SweepSolids(body, *convex, from, to, collector);
    if (collector.hasHit()) {
        sweep.hit = true;
        sweep.distance = collector.m_closestHitFraction * length;
        sweep.normal = Normalized(FromBt(collector.m_hitNormalWorld));
    }
    return sweep;
}

// ---- queries ----

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= Layers::Count || layerB < 0 || layerB >= Layers::Count) {
        Log::Error("IgnoreLayerCollision: layers {} and {} must be 0 to 31", layerA, layerB);
        return;
    }
    if (sm_Ignore[layerA][layerB] == ignore) {
        return;
    }
    sm_Ignore[layerA][layerB] = ignore;
    sm_Ignore[layerB][layerA] = ignore;
    // The broad phase filters pairs only when they first meet: pairs of the two layers meet again.
    for (auto& [id, body] : S().bodies) {
        if (body->inWorld && (body->layer == layerA || body->layer == layerB)) {
            body->world->world.removeCollisionObject(body->object.get());
            AddObject(*body);
        }
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return layerA >= 0 && layerA < Layers::Count && layerB >= 0 && layerB < Layers::Count &&
           sm_Ignore[layerA][layerB];
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      unsigned layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = Cast(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, unsigned layerMask,
                                            QueryTriggerInteraction triggers) {
    return Cast(origin, direction, maxDistance, layerMask, triggers, false);
}

bool Physics::RaycastFromScreen(const Camera& camera, const Vector2& screenPoint, RaycastHit& hit,
                                float maxDistance, unsigned layerMask) {
    return Raycast(camera.ScreenPointToRay(Vector3(screenPoint, 0.0f)), hit, maxDistance, layerMask);
}

void Physics::SyncTransforms() {
    Sync(true);
    FlushBounds();
}

void Physics::Simulate() {
    StepDynamics();
    StepTriggers();
}

void Physics::Reset() {
    for (auto& row : sm_Ignore) {
        std::fill(std::begin(row), std::end(row), false);
    }
    sm_QueriesHitTriggers = true;
    Physics::SetGravity(Vector3(0.0f, -9.81f, 0.0f));
}

Vector3 Physics::Gravity() {
    return FromBt(SharedGravity());
}

void Physics::SetGravity(const Vector3& gravity) {
    SharedGravity() = ToBt(gravity);
    for (auto& world : S().worlds) {
        world->world.setGravity(SharedGravity());
    }
}

namespace {

// The probe's contacts: colliders that may be met, on the masked layers.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    unsigned mask = Physics::kAllLayers;
    bool hitTriggers = true;
    std::vector<std::uint64_t> ids;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body* body = BodyOf(proxy);
        return body && body->Detects() && ((mask >> (body->layer & 31)) & 1u) &&
               (hitTriggers || !body->trigger);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() > 0) {
            return 0;
        }
        const btCollisionObject* other =
            first->getCollisionObject() == probe ? second->getCollisionObject() : first->getCollisionObject();
        if (const Body* body = BodyOf(other)) {
            ids.push_back(body->id);
        }
        return 0;
    }
};

Body* RigidBodyOf(const Rigidbody& rigid) {
    if (rigid.BodyId() == 0) {
        return nullptr;
    }
    auto it = S().bodies.find(rigid.BodyId());
    return it != S().bodies.end() && it->second->simulated && it->second->rigid.Get() == &rigid
               ? it->second.get()
               : nullptr;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& centre, float radius, unsigned layerMask,
                                                  QueryTriggerInteraction triggers) {
    std::vector<Ref<Collider>> out;
    if (S().bodies.empty() || !(radius >= 0.0f) || !std::isfinite(centre.x + centre.y + centre.z)) {
        return out;
    }
    Sync();
    FlushBounds();
    btSphereShape shape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    OverlapCollector collector;
    collector.probe = &probe;
    collector.mask = layerMask;
    collector.hitTriggers = HitsTriggers(triggers);
    for (auto& world : S().worlds) {
        world->world.contactTest(&probe, collector);
    }
    std::sort(collector.ids.begin(), collector.ids.end());
    collector.ids.erase(std::unique(collector.ids.begin(), collector.ids.end()), collector.ids.end());
    for (const std::uint64_t id : collector.ids) {
        auto it = S().bodies.find(id);
        if (it != S().bodies.end() && it->second->ref) {
            out.push_back(it->second->ref);
        }
    }
    return out;
}

void PhysicsBackend::RebuildBodies(Rigidbody& rigid) {
    if (!rigid.OwnerIfAttached()) {
        return;
    }
    std::vector<Collider*> colliders;
    for (auto& [id, body] : S().bodies) {
        if (body->owner == &rigid.Owner()) {
            colliders.push_back(body->collider);
        }
    }
    if (rigid.BodyId() != 0 && !S().bodies.count(rigid.BodyId())) {
        rigid.SetBodyId(0);
    }
    for (Collider* collider : colliders) {
        Rebuild(*collider);
    }
}

bool PhysicsBackend::BodyPosition(const Rigidbody& rigid, Vector3& position) {
    const Body* body = RigidBodyOf(rigid);
    if (!body) {
        return false;
    }
    position = FromBt(body->simulated->getWorldTransform().getOrigin());
    return true;
}

bool PhysicsBackend::BodyVelocity(const Rigidbody& rigid, Vector3& velocity) {
    const Body* body = RigidBodyOf(rigid);
    if (!body) {
        return false;
    }
    velocity = FromBt(body->simulated->getLinearVelocity());
    return true;
}

void PhysicsBackend::SetBodyVelocity(Rigidbody& rigid, const Vector3& velocity) {
    if (Body* body = RigidBodyOf(rigid); body && body->dynamic) {
        body->simulated->setLinearVelocity(ToBt(velocity));
        body->simulated->activate(true);
    }
}

bool PhysicsBackend::BodySleeping(const Rigidbody& rigid) {
    const Body* body = RigidBodyOf(rigid);
    return body && body->dynamic && body->simulated->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsBackend::WakeBody(Rigidbody& rigid) {
    if (Body* body = RigidBodyOf(rigid); body && body->dynamic) {
        body->simulated->activate(true);
    }
}

void PhysicsBackend::PushBody(Rigidbody& rigid, const Vector3& push, bool impulse) {
    Body* body = RigidBodyOf(rigid);
    if (!body || !body->dynamic) {
        return;
    }
    if (impulse) {
        body->simulated->applyCentralImpulse(ToBt(push));
    } else {
        body->simulated->applyCentralForce(ToBt(push));
    }
    body->simulated->activate(true);
}

}  // namespace eng
