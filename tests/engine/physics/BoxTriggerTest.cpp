/*
 * Checks which pairs of colliders report a trigger enter or exit, and in what order the two sides
 * hear it. Each object carries a listener that writes a line to a shared log; a test places
 * objects, runs one step and compares the whole log, so an extra, missing or swapped line fails.
 * The log has to be cleared before each stretch that is compared, since it otherwise still holds
 * the lines of earlier steps.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eng::SceneObject;
using eng::Vector3;

namespace {

// Shared by the listeners of all objects, which is what makes the order between two objects
// visible.
std::vector<std::string> g_Heard;

class Ear : public eng::Component, public eng::TriggerListener {
public:
    void OnTriggerEnter(eng::Collider& other) override {
        g_Heard.push_back(Owner().Name() + " enter " + other.Owner().Name());
    }
    void OnTriggerExit(eng::Collider& other) override {
        g_Heard.push_back(Owner().Name() + " exit " + other.Owner().Name());
    }
};

class BoxTriggerTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        g_Heard.clear();
    }
    static SceneObject* Box(const char* name, const Vector3& at, const Vector3& size, float yawDegrees,
                            bool trigger) {
        SceneObject* object = SceneObject::Create(name);
        object->SetPosition(at);
        object->SetRotation(eng::Quaternion::Euler(0.0f, yawDegrees, 0.0f));
        object->AddComponent<Ear>();
        auto* box = object->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return object;
    }
    static void Step() { eng::testing::RunFrames(1, 0.02f); }
};

TEST_F(BoxTriggerTest, BoxPairsReportOnlyWhenTheBoxesThemselvesOverlap) {
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 size;
        float yaw;
        // Decides both halves of a case: a pair that never met must stay silent on moving apart
        // too.
        bool meets;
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
    };
    // In the first case both boxes are turned alike and their centres lie 0.636 × √2 = 0.9 apart
    // along a face normal, less than the two half sizes of 0.5 together, so they meet. In the
    // second the near corner at (0.5, 0.5) is 0.707 out along the diagonal, where the turned cube
    // reaches only 0.5.
    for (const Case& c : cases) {
        g_Heard.clear();
        SceneObject* turned = Box("turned", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 45.0f, true);
        SceneObject* other = Box("other", c.at, c.size, c.yaw, false);
        Step();
        const std::vector<std::string> entered = {"turned enter other", "other enter turned"};
        EXPECT_EQ(g_Heard, c.meets ? entered : std::vector<std::string>{}) << c.what;
        // Moving apart reports the exit once.
        g_Heard.clear();
        other->SetPosition({20.0f, 0.0f, 0.0f});
        Step();
        // The second step would show an exit told twice.
        Step();
        const std::vector<std::string> left = {"turned exit other", "other exit turned"};
        EXPECT_EQ(g_Heard, c.meets ? left : std::vector<std::string>{}) << c.what;
        // Both go before the next case, whose boxes would otherwise overlap the ones left here and
        // add lines to the log.
        eng::World::DestroyImmediate(turned);
        eng::World::DestroyImmediate(other);
    }
}

TEST_F(BoxTriggerTest, PairsOfTwoSolidBoxesAndBoxesMeetingOtherShapesKeepTheirRules) {
    SceneObject* trigger = Box("trigger", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, true);
    Box("solid", {3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, false);
    // Overlaps the solid box by half a unit, and both carry an Ear, so the silence below comes
    // from neither being a trigger and not from a lack of listeners.
    Box("wall", {3.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, false);
    SceneObject* ball = SceneObject::Create("ball");
    ball->SetPosition({0.0f, 0.0f, 5.0f});
    ball->AddComponent<Ear>();
    ball->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
    Step();
    // Two solid boxes overlapping tell nothing.
    EXPECT_TRUE(g_Heard.empty());
    // The ball now reaches back to z = 0.4, past the trigger's face at 0.5.
    ball->SetPosition({0.0f, 0.0f, 0.9f});
    Step();
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"trigger enter ball", "ball enter trigger"}));
    g_Heard.clear();
    // Here the trigger moves and the ball stands still: the face goes back to 0.3, 0.1 short of
    // the ball.
    trigger->SetPosition({0.0f, 0.0f, -0.2f});
    Step();
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"trigger exit ball", "ball exit trigger"}));
}

}  // namespace
