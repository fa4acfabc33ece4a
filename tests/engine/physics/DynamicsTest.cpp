/*
 * Checks how rigid bodies fall, land, get pushed and bounce, what a sphere query finds, and that a
 * simulation repeats exactly. Tests build boxes, add a body where one should move, run frames of
 * 0.02 s and read positions or velocities back; collision listeners write to a shared log. The
 * fixed step is set to the same 0.02 s, so the expected figures can be worked out per step. The
 * repeat test resets the engine itself, builds the same pile twice and compares a digest of each
 * frame.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using eng::Physics;
using eng::Rigidbody;
using eng::SceneObject;
using eng::Vector3;
using ::testing::ElementsAre;

namespace {

// Emptied in SetUp only, so within a test it holds every enter since the start.
std::vector<std::string> g_Heard;

class Hearer : public eng::Component, public eng::CollisionListener {
public:
    void OnCollisionEnter(eng::Collider& other) override {
        g_Heard.push_back(Owner().Name() + " hits " + other.Owner().Name());
    }
};

class DynamicsTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        g_Heard.clear();
        // Matches the frame length that Run passes; with another value, frames and physics steps
        // would no longer go together and the per-step figures below would be off.
        eng::Time::SetFixedDeltaTime(0.02f);
    }
    static SceneObject* Box(const char* name, const Vector3& at, const Vector3& size, bool listen = false) {
        SceneObject* object = SceneObject::Create(name);
        object->SetPosition(at);
        if (listen) {
            object->AddComponent<Hearer>();
        }
        object->AddComponent<eng::BoxCollider>()->SetSize(size);
        return object;
    }
    // Adds the body to an object that already has its collider from Box. A kinematic body goes
    // where MovePosition puts it; the others are left to gravity and contacts.
    static Rigidbody* Simulate(SceneObject* object, float mass = 1.0f, bool kinematic = false) {
        auto* rigid = object->AddComponent<Rigidbody>();
        rigid->SetMass(mass);
        rigid->SetIsKinematic(kinematic);
        return rigid;
    }
    static void Run(int frames) { eng::testing::RunFrames(frames, 0.02f); }
};

TEST_F(DynamicsTest, ABodyFallsLandsOnceAndSleepsOnTheFloor) {
    SceneObject* floor = Box("floor", {0, 0, 0}, {4, 0.2f, 4}, true);
    SceneObject* crate = Box("crate", {0, 2, 0}, {0.2f, 0.2f, 0.2f}, true);
    Rigidbody* rigid = Simulate(crate);
    Run(10);
    // Free fall: after 0.2 s about g t² / 2 = 0.2 lower, and still in the air.
    EXPECT_NEAR(crate->Position().y, 2.0f - 0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
    // Ten steps of 0.02 s give about 9.81 × 0.2 = 1.96 downwards; the bound of 1.5 leaves room for
    // a step more or less.
    EXPECT_LT(rigid->Velocity().y, -1.5f);
    EXPECT_TRUE(g_Heard.empty());
    // Four seconds are ample: falling the 1.8 from 2 to the resting height takes about 0.6 s, and
    // the rest lets the crate settle and fall asleep.
    Run(200);
    // The floor's top is at 0.1, the crate's half height 0.1: it rests at 0.2, heard once by each side,
    // the older collider's object first.
    EXPECT_NEAR(crate->Position().y, 0.2f, 0.02f);
    EXPECT_THAT(g_Heard, ElementsAre("floor hits crate", "crate hits floor"));
    EXPECT_TRUE(rigid->IsSleeping());
    // A body without gravity floats; a body switched off no longer falls.
    SceneObject* balloon = Box("balloon", {2, 3, 2}, {0.2f, 0.2f, 0.2f});
    Simulate(balloon)->SetUseGravity(false);
    Run(20);
    EXPECT_FLOAT_EQ(balloon->Position().y, 3.0f);
    (void)floor;
}

TEST_F(DynamicsTest, AKinematicBodyMovesWhereToldAndPushesWhatItMeets) {
    Box("floor", {0, 0, 0}, {10, 0.2f, 10});
    // Half its height is 0.2, so its underside is at 0.1, level with the floor's top, and its
    // front starts at -0.9.
    SceneObject* pusher = Box("pusher", {-1, 0.3f, 0}, {0.2f, 0.4f, 1});
    Rigidbody* kinematic = Simulate(pusher, 1.0f, true);
    SceneObject* crate = Box("crate", {0, 0.2f, 0}, {0.2f, 0.2f, 0.2f});
    Simulate(crate);
    // The crate settles first, so the start value read next holds no movement from landing.
    Run(20);
    const float rest = crate->Position().x;
    for (int i = 1; i <= 60; ++i) {
        // One target per step, 0.02 further each time, which is 1 unit a second. The front reaches
        // the crate's near face at -0.1 after 40 steps, and the last 20 push it.
        kinematic->MovePosition({-1.0f + 0.02f * static_cast<float>(i), 0.3f, 0});
        Run(1);
    }
    // The pusher's front ends at 0.3, the crate stays ahead of it.
    EXPECT_NEAR(pusher->Position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(kinematic->Position().x, 0.2f, 1e-4f);
    EXPECT_GT(crate->Position().x, rest + 0.15f);
    // The front at 0.3 plus the crate's half width of 0.1 puts its centre at 0.4 or beyond; 0.01
    // is allowed for contact overlap.
    EXPECT_GE(crate->Position().x, 0.39f);
}

TEST_F(DynamicsTest, ExplosionsPushAwayWithFalloffAndLiftWithTheModifier) {
    // Without gravity the velocity read at the end comes from the explosion alone.
    Physics::SetGravity({0, 0, 0});
    struct Case {
        const char* name;
        Vector3 body;
        float radius;
        float upwards;
        eng::ForceMode mode;
        Vector3 velocity;
    };
    // Strength 10 on a body of mass 2: an impulse gives 5 × falloff; a force lasts one 0.02 s step.
    const Case cases[] = {
        {"half the radius away, impulse", {1, 0, 0}, 2, 0, eng::ForceMode::Impulse, {2.5f, 0, 0}},
        {"beyond the radius nothing", {3, 0, 0}, 2, 0, eng::ForceMode::Impulse, {0, 0, 0}},
        {"radius 0 has no falloff", {0, 0, 4}, 0, 0, eng::ForceMode::Impulse, {0, 0, 5}},
        {"the modifier lifts", {1, 0, 0}, 2, 1, eng::ForceMode::Impulse, {1.7678f, 1.7678f, 0}},
        {"a force over one step", {1, 0, 0}, 2, 0, eng::ForceMode::Force, {0.05f, 0, 0}},
    };
    // At distance 1 with radius 2 the falloff is 1 - 1/2, so the impulse gives 10 × 0.5 / 2 = 2.5.
    // The modifier lowers the centre by 1 for the direction only: that becomes (1, 1, 0) / √2 and
    // 2.5 / √2 = 1.7678 on each axis, while the falloff still uses the true distance. As a force
    // the same push lasts 0.02 s, giving 2.5 × 0.02 = 0.05.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* crate = Box("crate", c.body, {0.1f, 0.1f, 0.1f});
        Rigidbody* rigid = Simulate(crate, 2.0f);
        Run(1);
        rigid->AddExplosionForce(10, {0, 0, 0}, c.radius, c.upwards, c.mode);
        // The push shows in the velocity after this step, which is also the one step a force acts
        // for.
        Run(1);
        const Vector3 v = rigid->Velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3f);
        // Several cases put their crate at the same spot, so one left behind would collide with
        // the next.
        eng::World::DestroyImmediate(crate);
    }
}

TEST_F(DynamicsTest, OverlapSphereFindsTheMaskedLayersByColliderId) {
    // Created first but out of reach: its near face is at 2.9, while the query's radius is 0.5.
    SceneObject* far = Box("far", {3, 0, 0}, {0.2f, 0.2f, 0.2f});
    // Made before a, and just as far from the centre, so the expected order can only follow
    // creation, not name. Its near face at 0.4 is inside the 0.5 sphere.
    SceneObject* b = Box("b", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
    SceneObject* a = Box("a", {-0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
    SceneObject* other = Box("other", {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f});
    other->SetLayer(5);
    SceneObject* area = SceneObject::Create("area");
    area->AddComponent<eng::SphereCollider>()->SetIsTrigger(true);
    auto names = [](unsigned mask, eng::QueryTriggerInteraction triggers) {
        std::vector<std::string> out;
        for (const auto& collider : Physics::OverlapSphere({0, 0, 0}, 0.5f, mask, triggers)) {
            out.push_back(collider->Owner().Name());
        }
        return out;
    };
    EXPECT_THAT(names(Physics::kAllLayers, eng::QueryTriggerInteraction::Ignore),
                ElementsAre("b", "a", "other"));
    // Bit 0 is the layer that objects start on, so this leaves out the object moved to layer 5
    // and, with triggers counted, takes in the area.
    EXPECT_THAT(names(1u << 0, eng::QueryTriggerInteraction::Collide), ElementsAre("b", "a", "area"));
    EXPECT_THAT(names(1u << 5, eng::QueryTriggerInteraction::Ignore), ElementsAre("other"));
    // The query sees where objects are now.
    a->SetPosition({5, 0, 0});
    EXPECT_THAT(names(1u << 0, eng::QueryTriggerInteraction::Ignore), ElementsAre("b"));
    (void)far;
    (void)b;
}

TEST_F(DynamicsTest, BouncinessComesFromTheCollidersMaterials) {
    // Drops a ball from height 1 and returns the highest point it reaches after landing. Floor and
    // ball get the same bounciness, so the outcome doesn't hang on how two differing values would
    // be combined.
    auto bounceTop = [&](float bounciness) {
        SceneObject* floor = Box("floor", {0, 0, 0}, {4, 0.2f, 4});
        floor->GetComponent<eng::BoxCollider>()->SetMaterial({0.5f, bounciness});
        SceneObject* ball = SceneObject::Create("ball");
        ball->SetPosition({0, 1, 0});
        ball->AddComponent<eng::SphereCollider>()->SetMaterial({0.5f, bounciness});
        Simulate(ball);
        float top = 0.0f;
        bool landed = false;
        for (int i = 0; i < 100; ++i) {
            Run(1);
            // The start height must not pass for a bounce, so heights count only from the first
            // frame below 0.7 on.
            landed = landed || ball->Position().y < 0.7f;
            if (landed) {
                top = std::max(top, ball->Position().y);
            }
        }
        // The lambda runs twice, and the second floor and ball go to the same places as these.
        eng::World::DestroyImmediate(floor);
        eng::World::DestroyImmediate(ball);
        return top;
    };
    EXPECT_LT(bounceTop(0.0f), 0.7f);
    EXPECT_GT(bounceTop(0.9f), 0.8f);
}

// Per frame, the bytes of every body's position folded into one number.
std::uint64_t Digest(const std::vector<SceneObject*>& objects) {
    // Starting value of the hash; an empty list returns it unchanged.
    std::uint64_t hash = 1469598103934665603ull;
    for (const SceneObject* object : objects) {
        const Vector3 p = object->Position();
        unsigned char bytes[sizeof p];
        // Raw bytes make the comparison exact: a difference in the last bit of a coordinate
        // changes the digest, and so would 0.0 against -0.0.
        std::memcpy(bytes, &p, sizeof p);
        for (const unsigned char byte : bytes) {
            // Multiplying after each byte makes the result depend on the order of bytes and
            // objects, so two crates swapping places would show.
            hash = (hash ^ byte) * 1099511628211ull;
        }
    }
    return hash;
}

std::vector<std::uint64_t> RunPile() {
    // Both runs have to begin from the same empty engine. The fixed step is set again right after,
    // so that neither run leans on what SetUp left.
    eng::testing::ResetEngine();
    eng::Time::SetFixedDeltaTime(0.02f);
    SceneObject* floor = SceneObject::Create("floor");
    floor->AddComponent<eng::BoxCollider>()->SetSize({4, 0.2f, 4});
    std::vector<SceneObject*> crates;
    for (int i = 0; i < 12; ++i) {
        SceneObject* crate = SceneObject::Create("crate");
        // The remainders by 3 and 4 give the 12 crates 12 different offsets, so the stack is
        // uneven and topples. Crate 11, for example, starts at x 0.1, y 3.25, z 0.09, tipped by 77
        // degrees.
        crate->SetPosition({0.05f * static_cast<float>(i % 3), 0.5f + 0.25f * static_cast<float>(i),
                            0.03f * static_cast<float>(i % 4)});
        crate->SetEulerAngles({7.0f * static_cast<float>(i), 0, 0});
        crate->AddComponent<eng::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        crate->AddComponent<Rigidbody>();
        crates.push_back(crate);
    }
    std::vector<std::uint64_t> digests;
    for (int frame = 0; frame < 150; ++frame) {
        eng::testing::RunFrames(1, 0.02f);
        // One digest per frame, not just a final one, so runs that part for a while and end alike
        // still differ.
        digests.push_back(Digest(crates));
    }
    return digests;
}

TEST_F(DynamicsTest, APileRunTwiceGivesTheSameFrames) {
    const std::vector<std::uint64_t> first = RunPile();
    const std::vector<std::uint64_t> second = RunPile();
    EXPECT_EQ(first, second);
    // The pile moved: the digests are not all one.
    EXPECT_NE(first.front(), first.back());
}

}  // namespace
