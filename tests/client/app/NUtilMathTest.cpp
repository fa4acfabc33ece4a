/*
 * Covers the general helpers for maths, random picks, frame times, camera lookup, object searches
 * and reward lists. Plain arithmetic is tested directly, while tests that need objects or frames
 * use fixtures that build a small scene and step it by hand. Several helpers read state shared by
 * the whole process, such as the random seed, the time scale, the session and the list of main
 * cameras, so tests set that state first and restore what would leak. Null arguments are tried in
 * many places and have to give an empty result, not a crash.
 */
#include "client/app/NMainCamera.h"
#include "client/app/NObjectVisibleToggle.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetRewardData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LodGroup.h"
#include "engine/scene3d/Renderer.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using testsupport::ClientTest;
using testsupport::FrameTest;

// Allowance for results that pass through float arithmetic; values that must come out unchanged
// are compared exactly.
constexpr float kEps = 1e-4f;

TEST(NUtilMath, ClampsRaiseFirstThenLower) {
    struct Case {
        std::int64_t value, min, max, expected;
    };
    // The fourth case has its limits the wrong way round: 5 is raised to 10 and then lowered to 0,
    // so the maximum wins.
    const Case cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {5, 10, 0, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::Clamp(c.value, c.min, c.max), c.expected) << c.value;
        // The same cases go through the 32-bit and the double overloads; the values are small
        // enough to convert exactly.
        EXPECT_EQ(NUtil::Clamp(static_cast<std::int32_t>(c.value), static_cast<std::int32_t>(c.min),
                               static_cast<std::int32_t>(c.max)),
                  static_cast<std::int32_t>(c.expected));
        EXPECT_EQ(NUtil::Clamp(static_cast<double>(c.value), static_cast<double>(c.min),
                               static_cast<double>(c.max)),
                  static_cast<double>(c.expected));
    }
}

TEST(NUtilMath, AnglesWrapClampAndUnwrap) {
    struct Case {
        float angle, min, max, expected;
    };
    // Whole turns are taken off before the limits apply: 725 becomes 5, and -725 becomes -5, which
    // the minimum lifts to 0. An angle of exactly one turn is left alone, so 720 ends at 360 and
    // not at 0.
    const Case clamps[] = {{725, 0, 360, 5},      {-725, 0, 360, 0}, {-720, -360, 360, -360},
                           {720, -360, 360, 360}, {370, 0, 90, 10},  {-5, -90, 90, -5}};
    for (const Case& c : clamps) {
        EXPECT_NEAR(NUtil::ClampAngle(c.angle, c.min, c.max), c.expected, kEps) << c.angle;
    }
    // Angles far beyond a turn end at once instead of stepping for ever.
    float huge = NUtil::ClampAngle(1e30f, 0, 360);
    EXPECT_TRUE(huge >= 0.0f && huge <= 360.0f) << huge;
    // Taking turns off infinity cannot bring it into range, so the result has to be the upper
    // limit.
    EXPECT_EQ(NUtil::ClampAngle(std::numeric_limits<float>::infinity(), 0, 360), 360.0f);
    // The vector form takes no limits and treats each axis as 0 to 360.
    EXPECT_EQ(NUtil::ClampAngle(eng::Vector3(725, -725, 90)), eng::Vector3(5, 0, 90));

    // Past a half turn, 180 is taken off towards zero: 270 gives 90, -270 gives -90 and 181 gives
    // 1. Exactly 180 stays, as the last check of this group shows.
    eng::Vector3 half = NUtil::ClampHalfAngle({270, -270, 181});
    EXPECT_NEAR(half.x, 90, kEps);
    EXPECT_NEAR(half.y, -90, kEps);
    EXPECT_NEAR(half.z, 1, kEps);
    EXPECT_EQ(NUtil::ClampHalfAngle({360, -360, 180}), eng::Vector3(180, -180, 180));

    // Positive angles end above -180 and up to 180: 400 loses a turn, and 270 is past the half and
    // becomes -90. Negative ones are not lifted, so -270 stays as it is.
    const std::pair<float, float> wraps[] = {{400, 40},   {270, -90}, {-270, -270}, {180, 180},
                                             {181, -179}, {360, 0},   {-30, -30}};
    for (const auto& [angle, expected] : wraps) {
        EXPECT_NEAR(NUtil::WrapAngle(angle), expected, kEps) << angle;
    }
    // Just negative angles change: whole turns are dropped and the rest is counted back from 360,
    // so -450 leaves -90 and gives 270. With nothing left over, -360 gives 360. An angle of 400 is
    // not reduced.
    const std::pair<float, float> unwraps[] = {{400, 400}, {0, 0}, {-90, 270}, {-360, 360}, {-450, 270}};
    for (const auto& [angle, expected] : unwraps) {
        EXPECT_NEAR(NUtil::UnwrapAngle(angle), expected, kEps) << angle;
    }
}

TEST(NUtilMath, TolerancesAreInclusiveAndPerAxis) {
    EXPECT_TRUE(NUtil::EqualVec(eng::Vector3(0, 0, 0), eng::Vector3(0.001f, 0.001f, 0.001f), 0.001f));
    // The distance between the two points is about 0.0017, more than the tolerance, so the check
    // above can pass only if each axis is compared separately.
    EXPECT_GT(eng::Distance(eng::Vector3(0), eng::Vector3(0.001f)), 0.001f);
    EXPECT_FALSE(NUtil::EqualVec(eng::Vector3(0, 0, 0), eng::Vector3(0, 0, 0.0011f), 0.001f));
    EXPECT_TRUE(NUtil::EqualVec(eng::Vector2(1, 1), eng::Vector2(1.1f, 0.9f), 0.11f));
    EXPECT_FALSE(NUtil::EqualVec(eng::Vector2(1, 1), eng::Vector2(1.2f, 1), 0.1f));
    // These numbers are exact in binary, so the difference equals the tolerance and shows that the
    // limit itself counts as equal.
    EXPECT_TRUE(NUtil::EqualFloat(1.0f, 1.25f, 0.25f));
    EXPECT_FALSE(NUtil::EqualFloat(1.0f, 1.3f, 0.25f));
    EXPECT_TRUE(NUtil::IsVecZero(eng::Vector3(0.001f, -0.001f, 0), 0.001f));
    EXPECT_FALSE(NUtil::IsVecZero(eng::Vector2(0, -0.01f), 0.001f));

    // The radii add up to 2, and a distance of exactly 2 counts as touching.
    EXPECT_TRUE(NUtil::CheckCircleIntersect({0, 0, 0}, 1, {2, 0, 0}, 1));
    EXPECT_FALSE(NUtil::CheckCircleIntersect({0, 0, 0}, 1, {0, 0, 2.01f}, 1));
    // The dot product of the two directions is 0.8, equal to the limit, and passes; in the next
    // line it is 0.6 and fails.
    EXPECT_TRUE(NUtil::IsLookFace({0, 0, 1}, {0, 0.6f, 0.8f}, 0.8f));
    EXPECT_FALSE(NUtil::IsLookFace({0, 0, 1}, {0, 0.8f, 0.6f}, 0.8f));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a, b;
        int expected;
    };
    // Not-a-number sorts below even a huge negative value and equals itself. Plain comparisons are
    // false for it both ways, which would break a sort.
    const Case floats[] = {{1, 2, -1},        {2, 1, 1},        {1, 1, 0},
                           {nan, -1e30f, -1}, {-1e30f, nan, 1}, {nan, nan, 0}};
    for (const Case& c : floats) {
        EXPECT_EQ(NUtil::CompareTo(c.a, c.b), c.expected) << c.a << " " << c.b;
    }
    EXPECT_EQ(NUtil::CompareTo(-5, 3), -1);
    EXPECT_EQ(NUtil::CompareTo(3, -5), 1);
    EXPECT_EQ(NUtil::CompareTo(7, 7), 0);
    // The bits are kept, so -1 becomes the largest unsigned value.
    EXPECT_EQ(NUtil::IntToUint(-1), 0xffffffffu);
}

TEST(NUtilMath, ChanceTestsDrawOnceAndCompareTheDraw) {
    for (float chance : {0.0f, -1.0f, 1.0f, 2.0f}) {
        // Seeds, runs the helper and notes the next number; then seeds again, draws once by hand
        // and expects the same next number. A helper that skipped the draw for a certain or
        // impossible chance would shift every later random result.
        eng::Random::InitState(42);
        bool passed = NUtil::TestChance(chance);
        std::uint32_t next = eng::Random::NextUInt();
        eng::Random::InitState(42);
        eng::Random::Range(0, 32767);
        EXPECT_EQ(next, eng::Random::NextUInt()) << "one draw for chance " << chance;
        EXPECT_EQ(passed, chance >= 1.0f) << chance;
    }
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        for (float chance : {0.001f, 0.25f, 0.5f, 0.999f}) {
            // The draw is read first and the seed set again, so the helper sees the same number
            // and its answer can be worked out: r / 32767 at or below the chance passes.
            eng::Random::InitState(seed);
            int r = eng::Random::Range(0, 32767);
            eng::Random::InitState(seed);
            EXPECT_EQ(NUtil::TestChance(chance), static_cast<float>(r) / 32767.0f <= chance);
        }
    }
    eng::Random::InitState(9);
    int passes = 0;
    for (int i = 0; i < 20000; ++i) {
        passes += NUtil::TestChance(0.3f) ? 1 : 0;
    }
    // For 20000 tries the spread is about 0.003, so the tolerance leaves wide room, and the fixed
    // seed repeats the same run each time.
    EXPECT_NEAR(passes / 20000.0, 0.3, 0.02);
}

TEST(NUtilMath, RandomPicksIncludeBothEnds) {
    eng::Random::InitState(3);
    EXPECT_EQ(NUtil::RandSample(3, 3), 3);
    bool sawFirst = false;
    bool sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        int value = NUtil::RandSample(1, 4);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 4);
        // Both ends have to turn up at least once in the 2000 draws, so an excluded upper end
        // would be noticed.
        sawFirst |= value == 1;
        sawLast |= value == 4;
    }
    EXPECT_TRUE(sawFirst && sawLast);
    constexpr int kMax = std::numeric_limits<int>::max();
    // Reaching the upper end by adding one to it would overflow at the largest int, so that end is
    // tried separately.
    EXPECT_EQ(NUtil::RandSample(kMax, kMax), kMax);
    EXPECT_GE(NUtil::RandSample(kMax - 2, kMax), kMax - 2);
}

TEST(NUtilMath, EasingReturnsTheValueBeforeTheStep) {
    float progress = 0.5f;
    // Progress is passed by reference: the result is the value at 0.5, halfway from 0 to 10, and
    // only then is progress moved on for the next call.
    EXPECT_FLOAT_EQ(NUtil::EaseIn(0, 10, progress, 1, 0.01f, 1), 5);
    // rate 2p + (2 - a)(1 - 2p) = 1 at the midpoint; step |10| / 1 * 0.01
    EXPECT_FLOAT_EQ(progress, 0.6f);
    progress = 0.0f;
    EXPECT_FLOAT_EQ(NUtil::EaseOut(10, 0, progress, 2, 0.1f, 1), 10);
    // rate (2 - 0) + (2 - 1)(0 - 1) = 1; step 10 / 2 * 0.1
    EXPECT_FLOAT_EQ(progress, 0.5f);
    // Before the rate is applied the step is 10 / 0.1 * 0.1 = 10, far more than the 0.1 left. A
    // caller has to check for the end itself.
    progress = 0.9f;
    NUtil::EaseOut(0, 10, progress, 0.1f, 0.1f, 0);
    EXPECT_GT(progress, 1.0f) << "the step does not clamp";
}

class NUtilSceneTest : public FrameTest {};

TEST_F(NUtilSceneTest, RotationsSnapOnceCloseEnough) {
    eng::SceneObject* object = eng::SceneObject::Create("Turner");
    eng::Quaternion target = eng::Quaternion::Euler(0, 10, 0);
    // Ten degrees are left and fifteen allowed, so the call reports arrival and stores the target
    // itself, which is why the parts can be compared exactly.
    EXPECT_TRUE(NUtil::RotateTowards(object, target, 15));
    EXPECT_EQ(object->Rotation().y, target.y);
    EXPECT_EQ(object->Rotation().w, target.w);

    object->SetRotation(eng::Quaternion::Identity());
    // Ninety degrees are left, so the object turns by the ten allowed and the call reports that it
    // has not arrived.
    EXPECT_FALSE(NUtil::RotateTowards(object, eng::Quaternion::Euler(0, 90, 0), 10));
    EXPECT_NEAR(eng::Quaternion::Angle(object->Rotation(), eng::Quaternion::Identity()), 10, 0.01f);

    eng::Quaternion current = eng::Quaternion::Euler(20, 30, 0);
    object->SetRotation(current);
    // A quaternion and its negation describe the same rotation, so the object is already there
    // although all four numbers differ.
    eng::Quaternion negated{-current.x, -current.y, -current.z, -current.w};
    EXPECT_TRUE(NUtil::RotateTowards(object, negated, 1));

    object->SetRotation(eng::Quaternion::Identity());
    // Two steps of 45 cover the 90 degrees, so the second call is the one that reports arrival.
    EXPECT_FALSE(NUtil::RotateFaceUp(object, eng::Quaternion::Euler(0, 90, 0), 45));
    EXPECT_TRUE(NUtil::RotateFaceUp(object, eng::Quaternion::Euler(0, 90, 0), 45));
    object->SetRotation(eng::Quaternion::Identity());
    // The target lies at -90, yet one step leaves the object at +45: the sign of the step sets the
    // direction, not the shorter way round.
    EXPECT_FALSE(NUtil::RotateFaceUp(object, eng::Quaternion::Euler(0, -90, 0), 45));
    EXPECT_NEAR(object->EulerAngles().y, 45, 0.01f) << "a positive step turns toward +x";
    EXPECT_FALSE(NUtil::RotateTowards(nullptr, target, 10));

    const eng::Quaternion id = eng::Quaternion::Identity();
    // Gives 1 when the shorter turn to the second rotation raises the yaw and -1 when it lowers
    // it. Equal rotations also give -1, so the result is never 0 here. From 100 to 60 is a turn of
    // -40, hence -1 at the end.
    EXPECT_EQ(NUtil::GetClosekWiseFace(id, eng::Quaternion::Euler(0, 30, 0)), 1.0f);
    EXPECT_EQ(NUtil::GetClosekWiseFace(id, eng::Quaternion::Euler(0, -30, 0)), -1.0f);
    EXPECT_EQ(NUtil::GetClosekWiseFace(id, id), -1.0f);
    EXPECT_EQ(NUtil::GetClosekWiseFace(eng::Quaternion::Euler(0, 100, 0), eng::Quaternion::Euler(0, 60, 0)),
              -1.0f);
}

// The time scale outlives a test, so it goes back to 1 before the base class cleans up.
class FrameTimeTest : public ClientTest {
protected:
    void TearDown() override {
        eng::Time::SetTimeScale(1.0f);
        ClientTest::TearDown();
    }
};

TEST_F(FrameTimeTest, BattleSpeedUpReachesTheUnscaledFrameTime) {
    // The session comes with the screen; the test after this one leaves the screen out and finds
    // none.
    MakeScreen();
    eng::testing::RunFrames(1);
    NSession* session = NSession::sm_Session();
    ASSERT_NE(session, nullptr);
    struct Case {
        NSceneStage stage;
        float timeScale;
        float expected;
    };
    // Only the Game and GameView stages speed up, and only above DefAcceleration. With that at
    // 1.1, a scale of 1.6 fits 0.1 * (1 + 1.6 - 1.1) = 0.15. A scale of 1.1 or less, even 0,
    // leaves the frame at 0.1.
    const Case cases[] = {
        {NSceneStage::SceneStage_Lobby, 1.6f, 0.1f},       {NSceneStage::SceneStage_Game, 1.1f, 0.1f},
        {NSceneStage::SceneStage_Game, 1.6f, 0.15f},       {NSceneStage::SceneStage_GameView, 1.6f, 0.15f},
        {NSceneStage::SceneStage_Game, 1.0f, 0.1f},        {NSceneStage::SceneStage_Game, 0.0f, 0.1f},
        {NSceneStage::SceneStage_GameLoading, 2.0f, 0.1f},
    };
    for (const Case& c : cases) {
        session->SetCurrentStage(c.stage);
        // The scale is set before the frame runs, so the frame times read below belong to this
        // case.
        eng::Time::SetTimeScale(c.timeScale);
        eng::testing::RunFrames(1, 0.1f);
        EXPECT_NEAR(NUtil::UnscaledGameDeltaTime(), c.expected, 1e-5f)
            << eng::EnumName(c.stage) << c.timeScale;
        EXPECT_NEAR(NUtil::UnscaledDeltaTime(), 0.1f, 1e-5f);
        // The ordinary game time follows the scale fully: 0.16 for a scale of 1.6 and nothing
        // while paused.
        EXPECT_NEAR(NUtil::GameDeltaTime(), 0.1f * c.timeScale, 1e-5f);
    }
    eng::Time::SetTimeScale(2.1f);
    // Raises the threshold above the scale of 2.1, so the speed-up no longer applies even in
    // battle. The setting is static and is put back at the end.
    NConstantsCS::GameSetting::DefAcceleration = 2.5f;
    session->SetCurrentStage(NSceneStage::SceneStage_Game);
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_NEAR(NUtil::UnscaledGameDeltaTime(), 0.1f, 1e-5f);
    NConstantsCS::GameSetting::DefAcceleration = 1.1f;
}

TEST_F(FrameTimeTest, WithoutASessionTheFrameTimeIsUnscaled) {
    // The scale would speed up a battle, but without a session there is no stage to ask, so the
    // plain frame time comes back.
    eng::Time::SetTimeScale(1.6f);
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_EQ(NSession::sm_Session(), nullptr);
    EXPECT_NEAR(NUtil::UnscaledGameDeltaTime(), 0.1f, 1e-5f);
}

// An empty component, needed because tasks are started on one.
struct TaskHost : eng::Component {};

TEST_F(FrameTimeTest, RealTimeWaitRunsWhilePausedAndLastsAFrameAtLeast) {
    TaskHost* host = eng::SceneObject::Create("Host")->AddComponent<TaskHost>();
    // With time stopped, a wait that counted scaled seconds would never end.
    eng::Time::SetTimeScale(0.0f);
    struct Case {
        float seconds;
        int frames;
    };
    // Resumed after each frame of 0.1 s: the comparison that finds the time reached yields once more.
    const Case cases[] = {{0.0f, 1}, {0.05f, 2}, {0.25f, 4}};
    // For 0.25 seconds the time stands at 0.1, 0.2 and 0.3 after the first three frames; the third
    // reaches it and one more frame ends the task, which makes four. A wait of zero still takes
    // one frame.
    for (const Case& c : cases) {
        eng::TaskHandle handle = host->StartTask(NUtil::WaitForRealSecondsCo(c.seconds));
        int frames = 0;
        // The limit makes a wait that never ends fail the count instead of hanging the run.
        while (handle.IsRunning() && frames < 100) {
            eng::testing::RunFrames(1, 0.1f);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.seconds;
    }
}

class CameraLookupTest : public FrameTest {
protected:
    // Name, tag and depth are the things the lookups go by, so each test sets those it needs and
    // leaves the rest neutral.
    eng::Camera* MakeCamera(const char* name, const char* tag = "Untagged", float depth = 0) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        object->SetTag(tag);
        eng::Camera* camera = object->AddComponent<eng::Camera>();
        camera->SetDepth(depth);
        return camera;
    }
    NMainCamera* MakeController(const char* name, const char* tag = "Untagged") {
        eng::Camera* camera = MakeCamera(name, tag);
        NMainCamera* controller = camera->Owner().AddComponent<NMainCamera>();
        // Sets the camera by hand, since the lookups return the one stored in the controller.
        controller->m_Camera = camera;
        return controller;
    }
};

TEST_F(CameraLookupTest, MainCameraPrefersTaggedControllers) {
    EXPECT_EQ(NUtil::GetMainCameraSystem(), nullptr);
    EXPECT_EQ(NUtil::GetMainCamera(), nullptr);
    eng::Camera* plain = MakeCamera("Plain", "MainCamera");
    EXPECT_EQ(NUtil::GetMainCameraSystem(), nullptr);
    // With no controller in the scene, an engine camera with the main tag is still found.
    EXPECT_EQ(NUtil::GetMainCamera(), plain);
    MakeController("Untagged controller");
    NMainCamera* tagged = MakeController("Tagged", "MainCamera");
    MakeController("Tagged later", "MainCamera");
    // The tag beats the order: an untagged controller was made earlier but is passed over, and of
    // the two tagged ones the first is taken.
    EXPECT_EQ(NUtil::GetMainCameraSystem(), tagged);
    EXPECT_EQ(NUtil::GetMainCamera(), tagged->m_Camera.Get());
    // Destroying the controller has to take it off the shared list at once. Otherwise the next
    // lookup could return a dead object; of three entries two remain.
    eng::World::DestroyImmediate(&tagged->Owner());
    EXPECT_EQ(NUtil::GetMainCameraSystem()->Owner().Name(), "Tagged later");
    EXPECT_EQ(NMainCamera::sm_GlobalMainCameraList.size(), 2u);
}

TEST_F(CameraLookupTest, CurrentCameraIsTheLastQualifyingOne) {
    NMainCamera* first = MakeController("First");
    NMainCamera* second = MakeController("Second");
    // When both qualify, the later one wins, so the steps below each rule out the second and
    // expect the first.
    EXPECT_EQ(NUtil::GetCurrentCamera(), second->m_Camera.Get());

    // Each of these disqualifies the later controller in its own way.
    second->SetEnabled(false);
    EXPECT_EQ(NUtil::GetCurrentCamera(), first->m_Camera.Get());
    second->SetEnabled(true);
    // This name alone rules the camera out, though it is otherwise enabled and active; the old
    // name is then given back.
    second->Owner().SetName("SceneCamera");
    EXPECT_EQ(NUtil::GetCurrentCamera(), first->m_Camera.Get());
    second->Owner().SetName("Second");
    // A GUI camera on the same object also rules it out. It is not removed again, so the second
    // controller stays out for the rest of the test.
    second->Owner().AddComponent<eng::GuiCamera>();
    EXPECT_EQ(NUtil::GetCurrentCamera(), first->m_Camera.Get());
    // With the first object inactive as well, no controller is left and the search falls back to
    // the engine's cameras.
    first->Owner().SetActive(false);
    // No controller passes: the engine's cameras, the last of them by depth that passes.
    eng::Camera* low = MakeCamera("Low", "Untagged", 1);
    MakeCamera("Preview Camera", "Untagged", 5);
    eng::Camera* high = MakeCamera("High", "Untagged", 3);
    // The preview camera has the greatest depth, 5, but is skipped, so the one at depth 3 is the
    // answer. Once that is switched off, the one at depth 1 follows.
    EXPECT_EQ(NUtil::GetCurrentCamera(), high);
    high->SetEnabled(false);
    EXPECT_EQ(NUtil::GetCurrentCamera(), low);
}

TEST_F(CameraLookupTest, UiCameraIsFoundByName) {
    EXPECT_EQ(NUtil::GetUICamera(), nullptr);
    // The whole name has to match, so a longer name with the same beginning must not be picked up.
    MakeCamera("UI Camera Popup");
    eng::Camera* ui = MakeCamera("UI Camera");
    EXPECT_EQ(NUtil::GetUICamera(), ui);
    // An inactive camera object counts as absent.
    ui->Owner().SetActive(false);
    EXPECT_EQ(NUtil::GetUICamera(), nullptr);
}

TEST_F(CameraLookupTest, PositionsGoFromTheWorldCameraToTheGuiCamera) {
    // Without any camera each conversion gives the zero vector, as a missing target object does.
    EXPECT_EQ(NUtil::WorldToScreen({1, 2, 3}, 0, 5), eng::Vectors::Zero);
    EXPECT_EQ(NUtil::GetWorldToScreen({1, 2, 3}), eng::Vectors::Zero);
    EXPECT_EQ(NUtil::GetScreenToWorld({1, 2, 3}), eng::Vectors::Zero);
    EXPECT_EQ(NUtil::GetWorldToSceenPos(nullptr, 5), eng::Vectors::Zero);

    eng::Camera* world = MakeCamera("World");
    // Cameras are chosen by the layers they render, so each gets one layer of its own: 0 for the
    // world and 5 for the GUI.
    world->SetCullingMask(1u << 0);
    eng::Camera* gui = MakeCamera("UI Camera", "Untagged", 1);
    gui->SetCullingMask(1u << 5);
    gui->SetOrthographic(true);
    gui->SetOrthographicSize(1);
    // Moved away from the origin, so a result near (100, 50) can only come from the GUI camera's
    // own position.
    gui->Owner().SetPosition({100, 50, 0});

    // The middle of the world view lands in the middle of the GUI view.
    eng::Vector3 onGui = NUtil::GetScreenPos(0, 5, {0, 0, 10});
    // A point straight ahead of the world camera is the centre of its view, and the centre of the
    // GUI view is where that camera stands. The depth is set to 0 so the result lies flat in the
    // GUI.
    EXPECT_NEAR(onGui.x, 100, kEps);
    EXPECT_NEAR(onGui.y, 50, kEps);
    EXPECT_EQ(onGui.z, 0);
    // Builds the expected point by the same two steps, world to viewport and viewport to GUI, for
    // a position off the centre where a mix-up of the axes would show.
    eng::Vector3 viewport = world->WorldToViewportPoint({2, 1, 10});
    eng::Vector3 expected = gui->ViewportToWorldPoint(viewport);
    EXPECT_TRUE(eng::Approximately(NUtil::WorldToScreen({2, 1, 10}, 0, 5), expected));
    eng::SceneObject* target = eng::SceneObject::Create("Target");
    target->SetPosition({2, 1, 10});
    EXPECT_TRUE(eng::Approximately(NUtil::GetWorldToSceenPos(target, 5), expected));
    EXPECT_EQ(NUtil::WorldToScreen({2, 1, 10}, 3, 5), eng::Vectors::Zero) << "no camera renders layer 3";

    // The current camera is the GUI camera here (greatest depth): pixels in and out of it.
    EXPECT_EQ(NUtil::GetCurrentCamera(), gui);
    // These forms take no layers and use the current camera, so they are compared with that
    // camera's own conversions.
    EXPECT_TRUE(
        eng::Approximately(NUtil::GetWorldToScreen({100, 50, 1}), gui->WorldToScreenPoint({100, 50, 1})));
    EXPECT_TRUE(
        eng::Approximately(NUtil::WorldToScreen({100, 50, 1}), gui->WorldToScreenPoint({100, 50, 1})));
    EXPECT_TRUE(
        eng::Approximately(NUtil::GetScreenToWorld({640, 360, 1}), gui->ScreenToWorldPoint({640, 360, 1})));
}

class HierarchyTest : public FrameTest {
protected:
    // Root
    //   A
    //     B
    //       C
    //   Hidden (inactive)
    //     D
    //   Empty ("")
    //     E
    void SetUp() override {
        FrameTest::SetUp();
        m_Root = eng::SceneObject::Create("Root");
        m_A = eng::SceneObject::Create("A", m_Root);
        m_B = eng::SceneObject::Create("B", m_A);
        m_C = eng::SceneObject::Create("C", m_B);
        m_Hidden = eng::SceneObject::Create("Hidden", m_Root);
        m_D = eng::SceneObject::Create("D", m_Hidden);
        // D is not switched off itself, but it is inactive through its parent, so the tests can
        // tell the two states apart.
        m_Hidden->SetActive(false);
        m_Empty = eng::SceneObject::Create("", m_Root);
        m_E = eng::SceneObject::Create("E", m_Empty);
    }
    eng::SceneObject *m_Root, *m_A, *m_B, *m_C, *m_Hidden, *m_D, *m_Empty, *m_E;
};

TEST_F(HierarchyTest, SearchesCoverOnlyActiveObjects) {
    struct Case {
        const char* name;
        eng::SceneObject* expected;
    };
    const Case cases[] = {
        {"Root", m_Root}, {"C", m_C}, {"Hidden", nullptr}, {"D", nullptr}, {"Nobody", nullptr}};
    for (const Case& c : cases) {
        // The flag makes no difference to these results: Hidden and D are not found even when
        // inactive objects are asked for.
        for (bool onlyActive : {true, false}) {
            EXPECT_EQ(NUtil::FindGameObjectInChild(m_Root, c.name, onlyActive), c.expected) << c.name;
            EXPECT_EQ(NUtil::FindTransformInChild(m_Root, c.name, onlyActive), c.expected) << c.name;
        }
    }
    EXPECT_EQ(NUtil::FindGameObjectInChild(nullptr, "A", true), nullptr);
    // The search includes the object it starts from.
    EXPECT_EQ(NUtil::FindGameObjectInChild(m_A, "A", true), m_A);
}

TEST_F(HierarchyTest, LocalPathsSearchPieceByPiece) {
    struct Case {
        const char* path;
        eng::SceneObject* expected;
    };
    // Each piece is searched at any depth below the last find, including that object, so "A/C"
    // skips B and "A/B/C/C" stays on C. An empty piece looks for an empty name: "/E" passes
    // through Empty, while "A//C" finds none under A. A wholly empty path gives null even though
    // Empty exists. Backslashes separate pieces too.
    const Case cases[] = {
        {"A/C", m_C},      {"A\\C", m_C}, {"Root/B", m_B},  {"B/A", nullptr}, {"A/Hidden", nullptr},
        {"A//C", nullptr}, {"/E", m_E},   {"A/B/C/C", m_C}, {"", nullptr},    {"Hidden/D", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::FindGameLocalPath(m_Root, c.path), c.expected) << c.path;
    }
    EXPECT_EQ(NUtil::FindGameLocalPath(nullptr, "A"), nullptr);
}

TEST_F(HierarchyTest, SetLayerSkipsExceptedNamesAndInactiveObjects) {
    // The excepted name is the object's own here, and it does not protect the starting object.
    NUtil::SetLayer(m_B, 7, "B");
    EXPECT_EQ(m_B->Layer(), 7) << "the object itself always takes the layer";
    EXPECT_EQ(m_C->Layer(), 7);
    NUtil::SetLayer(m_Root, 3, "A");
    EXPECT_EQ(m_Root->Layer(), 3);
    EXPECT_EQ(m_A->Layer(), 0);
    EXPECT_EQ(m_B->Layer(), 3) << "objects below an excepted one are still changed";
    // Inactive objects keep their old layer, so one that is switched on later still has the layer
    // from before.
    EXPECT_EQ(m_Hidden->Layer(), 0);
    EXPECT_EQ(m_D->Layer(), 0);
    EXPECT_EQ(m_E->Layer(), 3);
    // A null object is accepted and nothing happens.
    NUtil::SetLayer(nullptr, 1, "");
}

TEST_F(HierarchyTest, LevelOfDetailSearchStartsAtVisibleRenderersParents) {
    // Stands outside Root, so the search can reach the tree only through the parents of the
    // renderers listed in the levels.
    eng::SceneObject* model = eng::SceneObject::Create("Model");
    eng::LodGroup* group = model->AddComponent<eng::LodGroup>();
    eng::Renderer* hiddenRenderer = eng::SceneObject::Create("Lod0", m_Hidden)->AddComponent<eng::Renderer>();
    eng::Renderer* offRenderer = eng::SceneObject::Create("Lod1", m_Root)->AddComponent<eng::Renderer>();
    // Switched off although its object is active. Were it counted, the search would begin at Root
    // and find E.
    offRenderer->SetEnabled(false);
    eng::Renderer* visible = eng::SceneObject::Create("Lod2", m_A)->AddComponent<eng::Renderer>();
    // The first level also holds a null renderer, which the search has to pass over.
    group->SetLevels({{0.5f, {hiddenRenderer, nullptr}}, {0.2f, {offRenderer}}, {0.1f, {visible}}});
    EXPECT_EQ(NUtil::FindTransformInChild(group, "E", true), nullptr)
        << "only the visible renderer under A counts";
    // The visible renderer sits under A, and C lies below A, so this one is found.
    EXPECT_EQ(NUtil::FindTransformInChild(group, "C", true), m_C);
    // The cast picks the overload for level groups, since a bare null would fit more than one.
    EXPECT_EQ(NUtil::FindTransformInChild(static_cast<const eng::LodGroup*>(nullptr), "C", true), nullptr);
}

TEST_F(HierarchyTest, DestroyChildrenDetachesAtOnceAndDestroysAtTheFrameEnd) {
    // This reference turns false once the object is destroyed, where a raw pointer would be left
    // dangling.
    eng::Ref<eng::SceneObject> b = m_B;
    NUtil::DestroyChildren(m_A);
    // The child is already detached, but the object lives on until the frame ends, so code still
    // using it in this frame can finish.
    EXPECT_EQ(m_A->ChildCount(), 0);
    EXPECT_TRUE(b);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(b);
    eng::Ref<eng::SceneObject> e = m_E;
    NUtil::DestroyImmediate(m_E);
    NUtil::DestroyImmediate(static_cast<eng::SceneObject*>(nullptr));
    eng::testing::RunFrames(1);
    EXPECT_FALSE(e);
}

TEST_F(HierarchyTest, VisibleToggleSwitchesTheTargetsThatExist) {
    NObjectVisibleToggle* toggle = m_Root->AddComponent<NObjectVisibleToggle>();
    toggle->m_Targets = {m_Hidden, m_E, nullptr};
    // Leaves the toggle with one live target, one destroyed and one null, and switching has to get
    // past the last two.
    eng::World::DestroyImmediate(m_E);
    toggle->SetVisible(true);
    EXPECT_TRUE(m_Hidden->ActiveSelf());
    // D becomes findable because its parent is now active, without D being touched itself.
    EXPECT_EQ(NUtil::FindGameObjectInChild(m_Root, "D", true), m_D);
    toggle->SetVisible(false);
    EXPECT_FALSE(m_Hidden->ActiveSelf());
}

TEST(NUtilMath, PowerComparisonAndColours) {
    struct Case {
        std::int32_t own, enemy;
        int expected;
    };
    // The grade follows own power over enemy power: 0 from 1.71, 1 at 1.51 up to 1.709, 2 from 1
    // to 1.5, 3 from 0.7 to just under 1, and 4 below. A zero enemy gives 0 unless both are zero,
    // which gives 4. The last case would overflow 32 bits if own power were multiplied first.
    const Case cases[] = {{1000, 1000, 2}, {1710, 1000, 0},
                          {1709, 1000, 1}, {1500, 1000, 2},
                          {1510, 1000, 1}, {700, 1000, 3},
                          {699, 1000, 4},  {999, 1000, 3},
                          {0, 1000, 4},    {1000, 0, 0},
                          {0, 0, 4},       {-5, 1000, 0},
                          {50, 30, 1},     {std::numeric_limits<int>::max(), 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::ComparePowerIndex(c.own, c.enemy), c.expected) << c.own << " vs " << c.enemy;
    }
    const eng::Color yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    EXPECT_EQ(NUtil::PowerColor(2).g, yellow.g);
    EXPECT_EQ(NUtil::PowerColor(2).b, yellow.b);
    // The two weaker grades are red.
    for (int index : {3, 4}) {
        EXPECT_EQ(NUtil::PowerColor(index).g, 0.0f);
        EXPECT_EQ(NUtil::PowerColor(index).r, 1.0f);
    }
    // Grades 0 and 1 are green, and so are numbers outside the range.
    for (int index : {0, 1, 5, -1}) {
        EXPECT_EQ(NUtil::PowerColor(index).r, 0.0f);
        EXPECT_EQ(NUtil::PowerColor(index).g, 1.0f);
    }
}

// Fills in what identifies a reward and its amount; a test sets further fields itself when it
// needs them.
NetRewardData Reward(NRewardReposit reposit, std::uint32_t index, std::uint32_t count) {
    NetRewardData reward;
    reward.RewardReposit = reposit;
    reward.RewardIndex = index;
    reward.RewardCount = count;
    return reward;
}

TEST(NUtilMath, RewardsOfOneKindAreSummedAndHeroesKept) {
    // Neither a null list nor an empty one gives a result, so a caller has to check before using
    // it.
    EXPECT_FALSE(NUtil::BringTogether(nullptr));
    std::vector<NetRewardData> none;
    EXPECT_FALSE(NUtil::BringTogether(&none));

    // Seven rewards become six: the gold adds up to 150, while the two equal cards stay apart.
    // Items 7 and 8 differ in index, and the ruby entry shares index 7 with an item but is of
    // another kind, so neither is merged.
    std::vector<NetRewardData> list = {
        Reward(NRewardReposit::GoldInven, 0, 100), Reward(NRewardReposit::CardInven, 501, 1),
        Reward(NRewardReposit::GoldInven, 0, 50),  Reward(NRewardReposit::CardInven, 501, 1),
        Reward(NRewardReposit::ItemInven, 7, 2),   Reward(NRewardReposit::ItemInven, 8, 3),
        Reward(NRewardReposit::RubyInven, 7, 4)};
    // Different totals on the two gold entries show which one survives the merge.
    list[0].FinalCount = 1100;
    list[2].FinalCount = 1150;
    list[4].exclusive_card = 501;
    auto merged = NUtil::BringTogether(&list);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->size(), 6u);
    EXPECT_EQ((*merged)[0].RewardReposit, NRewardReposit::GoldInven);
    EXPECT_EQ((*merged)[0].RewardCount, 150u);
    EXPECT_EQ((*merged)[0].FinalCount, 1100u) << "the first of its kind keeps its other fields";
    EXPECT_EQ((*merged)[1].RewardReposit, NRewardReposit::CardInven);
    EXPECT_EQ((*merged)[2].RewardReposit, NRewardReposit::CardInven);
    EXPECT_EQ((*merged)[3].exclusive_card, 501u);
    EXPECT_EQ((*merged)[4].RewardIndex, 8u);
    EXPECT_EQ((*merged)[5].RewardReposit, NRewardReposit::RubyInven);
    // The sums go into a new list, so the caller's first gold entry still holds 100 and not 150.
    EXPECT_EQ(list[0].RewardCount, 100u) << "the list passed in is left as it is";
}

TEST(NUtilMath, RewardSumsStopAtTheTopInsteadOfWrapping) {
    constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();
    // Adding 100 to the first count would wrap round to 89; it has to stop at the top instead. The
    // third entry checks that a sum already there stays there.
    std::vector<NetRewardData> list = {Reward(NRewardReposit::GoldInven, 0, kTop - 10),
                                       Reward(NRewardReposit::GoldInven, 0, 100),
                                       Reward(NRewardReposit::GoldInven, 0, 1)};
    auto merged = NUtil::BringTogether(&list);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->size(), 1u);
    EXPECT_EQ((*merged)[0].RewardCount, kTop);
    // This sum lands exactly on the top value without passing it.
    list = {Reward(NRewardReposit::GoldInven, 0, kTop - 10), Reward(NRewardReposit::GoldInven, 0, 10)};
    EXPECT_EQ(NUtil::BringTogether(&list)->front().RewardCount, kTop);
}

TEST(NUtilMath, SwapExchangesTwoElements) {
    std::vector<std::string> list = {"a", "b", "c"};
    NUtil::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    // Swapping an element with itself has to leave it unchanged, not emptied by a move.
    NUtil::Swap(list, 1, 1);
    EXPECT_EQ(list[1], "b");
}

}  // namespace
