/*
 * Checks how a camera path answers questions about position, direction, field of view and nearest
 * point, and how an animator moves an object along it and calls events on the way. Places on a
 * path are given as a fraction from 0 at its start to 1 at its end. The fixture builds paths from
 * control points, and most tests use the straight one of length 10, where the fraction is simply x
 * / 10. The event test adds a listener whose methods are called by name and write into a shared
 * list, which shows both the calls and their order.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/CameraPath.h"
#include "engine/scene3d/CameraPathAnimator.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

namespace {

class CameraPathTest : public testsupport::FrameTest {
protected:
    // The component stays with its scene object; tests borrow the pointer and do not delete it.
    eng::CameraPath* MakePath(std::vector<eng::CameraPath::ControlPoint> points) {
        auto* path = eng::SceneObject::Create("Path")->AddComponent<eng::CameraPath>();
        path->SetPoints(std::move(points));
        return path;
    }
    // A straight path of length 10 along x, field of view from 40 to 80.
    eng::CameraPath* Straight() { return MakePath({{{0, 0, 0}, 40}, {{5, 0, 0}, 60}, {{10, 0, 0}, 80}}); }
};

// On the straight path only x counts: (2.5, 3, 0) lies beside x 2.5 and gives 0.25, however far
// off it is. Points beyond an end are held to that end, so x 25 gives 1 and x -5 gives 0.
TEST_F(CameraPathTest, NearestPointsOnAStraightPath) {
    eng::CameraPath* path = Straight();
    EXPECT_NEAR(path->Length(), 10.0f, 1e-3f);
    struct Case {
        eng::Vector3 world;
        float percentage;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0.0f},  {{10, 0, 0}, 1.0f}, {{2.5f, 3, 0}, 0.25f}, {{7.31f, 0, -4}, 0.731f},
        {{-5, 2, 1}, 0.0f}, {{25, 0, 0}, 1.0f}, {{5, 100, 0}, 0.5f},   {{1.234f, 0, 0}, 0.1234f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        EXPECT_NEAR(path->GetNearestPoint(c.world), c.percentage, 2e-4f);
    }
}

TEST_F(CameraPathTest, NearestPointsOnACurvedPath) {
    // A quarter turn through four points; every control point is on the curve.
    eng::CameraPath* path = MakePath({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 10}}, {{20, 0, 20}}});
    struct Case {
        eng::Vector3 world;
    };
    const Case cases[] = {{{0, 0, 0}},   {{10, 0, 0}}, {{20, 0, 10}},
                          {{20, 0, 20}}, {{15, 5, 3}}, {{22, -1, 15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.z);
        float found = path->GetNearestPoint(c.world);
        // A curve offers no simple expected fraction, so the test judges the answer by its
        // distance and compares that with samples along the whole path.
        float bestDistance = eng::Distance(path->GetPathPosition(found), c.world);
        // No evenly spaced point of the path is nearer than the one found.
        for (int i = 0; i <= 2000; ++i) {
            // Dividing by 2000 with i running up to 2000 itself includes both ends of the path.
            float p = static_cast<float>(i) / 2000.0f;
            EXPECT_GE(eng::Distance(path->GetPathPosition(p), c.world), bestDistance - 1e-3f) << p;
        }
    }
    // A control point lies on the curve, so the nearest point to it must be practically the point
    // itself.
    EXPECT_NEAR(eng::Distance(path->GetPathPosition(path->GetNearestPoint({10, 0, 0})), {10, 0, 0}), 0.0f,
                1e-2f);
}

TEST_F(CameraPathTest, PositionDirectionAndFieldOfView) {
    eng::CameraPath* path = Straight();
    EXPECT_TRUE(eng::Approximately(path->GetPathPosition(0.3f), {3, 0, 0}, 1e-3f));
    EXPECT_TRUE(eng::Approximately(path->GetPathDirection(0.0f), {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(eng::Approximately(path->GetPathDirection(1.0f), {1, 0, 0}, 1e-4f));
    // The field of view is keyed to the control points: exact at each, between them in between.
    EXPECT_NEAR(path->GetPathFOV(0.0f), 40.0f, 1e-3f);
    // The middle control point lies at x 5, half of the length, so its 60 is due here.
    EXPECT_NEAR(path->GetPathFOV(0.5f), 60.0f, 1e-2f);
    // Only the bounds are checked, which leaves the shape of the blend between two control points
    // open.
    float between = path->GetPathFOV(0.25f);
    EXPECT_GT(between, 40.0f);
    EXPECT_LT(between, 60.0f);
    EXPECT_NEAR(path->GetPathFOV(1.0f), 80.0f, 1e-3f);
}

TEST_F(CameraPathTest, DegeneratePathsAnswerWithoutFailing) {
    // With no points there is nothing to measure, and the answers fall back to fraction 0 and the
    // origin.
    eng::CameraPath* empty = MakePath({});
    EXPECT_EQ(empty->GetNearestPoint({1, 2, 3}), 0.0f);
    EXPECT_TRUE(eng::Approximately(empty->GetPathPosition(0.5f), {0, 0, 0}));
    eng::CameraPath* single = MakePath({{{4, 5, 6}, 30}});
    EXPECT_TRUE(eng::Approximately(single->GetPathPosition(0.7f), {4, 5, 6}));
    EXPECT_EQ(single->GetPathFOV(0.7f), 30.0f);
    // A single point has no direction of its own, so forward along z is the answer.
    EXPECT_TRUE(eng::Approximately(single->GetPathDirection(0.7f), {0, 0, 1}));
}

TEST_F(CameraPathTest, AnimatorPlaysAnObjectAlongThePath) {
    eng::CameraPath* path = Straight();
    auto* animator = path->Owner().AddComponent<eng::CameraPathAnimator>();
    eng::SceneObject* camera = eng::SceneObject::Create("Camera");
    animator->SetAnimationObject(camera);
    animator->SetDuration(1.0f);
    animator->Play();
    // 30 frames of 1/60 are half of the one-second duration, hence x near 5. The tolerance of 0.2
    // allows for one frame more or less, which is 10 / 60, or about 0.17.
    eng::testing::RunFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_NEAR(camera->Position().x, 5.0f, 0.2f);
    EXPECT_TRUE(eng::Approximately(camera->Forward(), {1, 0, 0}, 1e-3f));
    // 70 frames in all pass the end by about 0.17 seconds; the object must stop exactly at the
    // path's end and not run beyond it.
    eng::testing::RunFrames(40, 1.0f / 60.0f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(camera->Position().x, 10.0f, 1e-3f);
    // Follow-a-transform leaves the placing to the camera controller.
    animator->SetOrientation(eng::CameraPathAnimator::OrientationMode::FollowTransform);
    // This position is off the path, so any placing by the animator would show.
    camera->SetPosition({0, 9, 0});
    animator->Play();
    eng::testing::RunFrames(10);
    EXPECT_TRUE(eng::Approximately(camera->Position(), {0, 9, 0}));
}

}  // namespace

namespace {

// Outlives a single test, so a test that reads it has to clear it first.
std::vector<std::string> g_PathCalls;

class IntroListener : public eng::Component {
    ENG_CLASS(IntroListener, eng::Component)
public:
    void OnPath_Chase() { g_PathCalls.push_back("chase"); }
    void OnPath_StarUp() { g_PathCalls.push_back("start"); }
    void OnEnd_IntroPathAni() { g_PathCalls.push_back("end"); }
};

}  // namespace

// Events find these methods by their names as text, so the spelling here must match the strings
// given to AddEvent and SetEndEvent, "OnPath_StarUp" included.
ENG_OPERATIONS(IntroListener, ENG_OP(OnPath_Chase), ENG_OP(OnPath_StarUp), ENG_OP(OnEnd_IntroPathAni))

namespace {

TEST_F(CameraPathTest, AnimatorEventsFireOncePerPlayInPathOrderAndAtTheEnd) {
    g_PathCalls.clear();
    eng::CameraPath* path = Straight();
    auto* animator = path->Owner().AddComponent<eng::CameraPathAnimator>();
    eng::SceneObject* manager = eng::SceneObject::Create("manager");
    manager->AddComponent<IntroListener>();
    animator->SetDuration(1.0f);
    // Added in reverse on purpose of the check: the event at 0.6 goes in before the one at 0.2,
    // yet the calls must come in path order.
    animator->AddEvent(0.6f, "OnPath_StarUp", manager);
    animator->AddEvent(0.2f, "OnPath_Chase", manager);
    animator->SetEndEvent("OnEnd_IntroPathAni", manager);
    animator->Play();
    // Five frames of 0.1 reach 0.5, past the event at 0.2 but short of the one at 0.6.
    eng::testing::RunFrames(5, 0.1f);
    EXPECT_EQ(g_PathCalls, (std::vector<std::string>{"chase"}));
    // These frames run well beyond the end, which shows that neither the events nor the end call
    // repeat after the play is over.
    eng::testing::RunFrames(20, 0.1f);
    EXPECT_EQ(g_PathCalls, (std::vector<std::string>{"chase", "start", "end"}));
    // Playing again makes the events ready to fire once more, without adding them anew.
    animator->Play();
    eng::testing::RunFrames(1, 0.3f);  // one long frame passes the first event only
    EXPECT_EQ(g_PathCalls, (std::vector<std::string>{"chase", "start", "end", "chase"}));
}

}  // namespace
