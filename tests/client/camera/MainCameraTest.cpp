/*
 * Checks the state machine of NMainCamera: direct placement, timed moves, focus, idle, chasing and
 * fitting a group, and riding a camera path. The fixture creates a tagged camera and runs one
 * frame, so tests start from the pose that the controller chose for itself. A test then issues a
 * command, runs frames and reads the state, the position and the look-at point. Units and plain
 * markers serve as the group to follow, and a second fixture adds a path with an animator.
 */
#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/battle/NGameManager.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

using eng::Vector3;
constexpr float kMainCameraStep = 1.0f / 60.0f;

class MainCameraTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        m_Camera = object->AddComponent<eng::Camera>();
        m_Camera->SetAspect(16.0f / 9.0f);
        m_Controller = object->AddComponent<NMainCamera>();
        eng::testing::RunFrames(1, kMainCameraStep);
    }
    // Runs whole seconds of frames.
    static void RunSeconds(float seconds) {
        // Rounds to the nearest frame, because the division can come out just under a whole number
        // and cutting it off would lose a frame. 0.25 seconds are 15 frames.
        eng::testing::RunFrames(static_cast<std::int64_t>(std::lround(seconds / kMainCameraStep)),
                                kMainCameraStep);
    }
    // A unit as the battle makes one: without a hero row it stands 2 high and 0.5 wide.
    eng::SceneObject* Unit(const Vector3& at, NPlayer::NPlayerState state = NPlayer::NPlayerState::Enable) {
        // Starts out as a marker and becomes a unit through its NPlayer component, which is what
        // gives it the larger box in the bounds tests.
        eng::SceneObject* object = Marker(at);
        object->SetName("Unit");
        object->AddComponent<NPlayer>()->m_PlayerState = state;
        return object;
    }
    // Anything else the camera follows (a hero model, a point of the field).
    eng::SceneObject* Marker(const Vector3& at) {
        eng::SceneObject* object = eng::SceneObject::Create("Marker");
        object->SetPosition(at);
        return object;
    }

    eng::Camera* m_Camera = nullptr;
    NMainCamera* m_Controller = nullptr;
};

// No command has been given yet: the camera sits at the origin, looks along +z and has its look-at
// point 50 units ahead. The base direction runs the other way, from that point back to the camera.
TEST_F(MainCameraTest, FirstFrameLooksAheadAtTheLargestDistance) {
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_None);
    EXPECT_EQ(m_Controller->Distance(), 50.0f);
    EXPECT_TRUE(eng::Approximately(m_Controller->CamTarPos(), {0, 0, 50}));
    EXPECT_TRUE(eng::Approximately(m_Controller->BaseViewDirection(), {0, 0, -1}));
    EXPECT_EQ(m_Controller->CamTarget(), nullptr);
}

TEST_F(MainCameraTest, MoveEasesOutOverItsDurationThenIdles) {
    struct Case {
        float addSpeed;
        float halfTime;
        float midZ;
    };
    // Speed 5 over 10 units: 2 s, at 1 s z = 10 * (1 - 0.5^4). With 15 more: 0.5 s.
    const Case cases[] = {{0.0f, 1.0f, 9.375f}, {15.0f, 0.25f, 9.375f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addSpeed);
        // Puts the camera back to the origin, since the first case leaves it at z = 10 and the
        // second would have no way to go.
        m_Controller->SetCameraDirectMove({0, 0, 0}, {0, 0, 50}, 0.0f);
        eng::testing::RunFrames(1, kMainCameraStep);
        // The extra speed has to be set before SetCameraMove, which works out the duration at the
        // call: 10 / (5 + 15) = 0.5 seconds.
        m_Controller->m_AddCameraSpeed = c.addSpeed;
        m_Controller->SetCameraMove({0, 0, 10}, m_Controller->CamTarPos(), false, 0.0f);
        RunSeconds(c.halfTime);
        EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_Move);
        EXPECT_NEAR(m_Controller->CamPos().z, c.midZ, 0.02f);
        // Two frames beyond the second half leave room for the step that ends the move.
        RunSeconds(c.halfTime + 2 * kMainCameraStep);
        EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_Idle);
        EXPECT_NEAR(m_Controller->CamPos().z, 10.0f, 1e-4f);
        // The extra speed is used up by one move, so the next runs at the normal speed again
        // unless it is set anew.
        EXPECT_EQ(m_Controller->m_AddCameraSpeed, 0.0f);
    }
}

TEST_F(MainCameraTest, MoveRunsInRealTimeWhileThePauseHoldsTheGame) {
    eng::Time::SetTimeScale(0.0f);
    m_Controller->SetCameraMove({0, 0, 10}, {0, 0, 50}, false, 0.0f);
    // 10 units at speed 5 take 2 seconds. They pass although the time scale is 0, so the move does
    // not depend on game time.
    RunSeconds(2.1f);
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_Idle);
    EXPECT_NEAR(m_Controller->CamPos().z, 10.0f, 1e-4f);
}

TEST_F(MainCameraTest, MoveAtZeroSpeedArrivesAtOnceInsteadOfDividingByZero) {
    struct Case {
        float speed;
        float add;
    };
    // The two speeds are added: 0 + 0, 5 - 5 and -2 + 0. A sum of zero or below gives a duration
    // of 0 instead of an infinite or negative one.
    const Case cases[] = {{0.0f, 0.0f}, {5.0f, -5.0f}, {-2.0f, 0.0f}};
    for (const Case& c : cases) {
        m_Controller->m_CameraSpeed = c.speed;
        m_Controller->m_AddCameraSpeed = c.add;
        m_Controller->SetCameraMove({1, 2, 3}, {4, 5, 6}, false, 0.0f);
        // Read before any frame runs, so the durations come from SetCameraMove itself. The next
        // frame then finishes the move.
        EXPECT_EQ(m_Controller->m_IdleDuration, 0.0f);
        EXPECT_EQ(m_Controller->m_TarDuration, 0.0f);
        eng::testing::RunFrames(1, kMainCameraStep);
        EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_Idle);
        EXPECT_TRUE(eng::Approximately(m_Controller->CamPos(), {1, 2, 3}));
        EXPECT_TRUE(eng::Approximately(m_Controller->CamTarPos(), {4, 5, 6}));
    }
}

// Follows one focus from start to end: 2 seconds of turning, 2 seconds of holding, the way back as
// a move, and then the state that was queued with SetNextCameraState.
TEST_F(MainCameraTest, FocusTurnsOvershootsHoldsAndReturnsBeforeTheNextState) {
    m_Controller->SetCameraIdle(false);
    eng::testing::RunFrames(1, kMainCameraStep);
    Vector3 before = m_Controller->CamTarPos();
    Vector3 place = m_Controller->CamPos();
    m_Controller->SetCameraFocus(place, before + Vector3(10, 0, 0), 2.0f);
    m_Controller->SetNextCameraState(NCameraState::CameraState_Chase);
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        eng::testing::RunFrames(1, kMainCameraStep);
        // The look-at point starts at x = 0 and is sampled on each frame, because the overshoot
        // past 10 is gone again when the turn ends.
        highest = std::max(highest, m_Controller->CamTarPos().x);
        // A focus turns the camera without moving it.
        EXPECT_TRUE(eng::Approximately(m_Controller->CamPos(), place, 1e-4f));
    }
    EXPECT_GT(highest, 10.0f);
    EXPECT_NEAR(m_Controller->CamTarPos().x, 10.0f, 1e-3f);
    // 1.5 of the 2 seconds of holding, so the state must still be Focus. The 0.6 that follow pass
    // the end at 2.1.
    RunSeconds(1.5f);
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_Focus);
    RunSeconds(0.6f);
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_Move);
    // The way back covers the same 10 units and needs about 2 seconds, so 3 are enough to reach
    // the queued state.
    RunSeconds(3.0f);
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_Chase);
}

TEST_F(MainCameraTest, IdleAppliesTheWantedPoseAndLooksAtTheTarget) {
    m_Controller->SetCameraDirectMove({0, 10, -10}, {0, 0, 0}, 35.0f);
    EXPECT_EQ(m_Camera->FieldOfView(), 35.0f);
    // Placing the camera also creates the object that stands for the look-at point; before any
    // command it is null.
    ASSERT_NE(m_Controller->CamTarget(), nullptr);
    EXPECT_EQ(m_Controller->CamTarget()->Name(), "Main Camera Target");
    eng::testing::RunFrames(1, kMainCameraStep);
    EXPECT_TRUE(
        eng::Approximately(m_Controller->Owner().Forward(), eng::Normalized(Vector3(0, -10, 10)), 1e-4f));
    // Sets the wanted position alone. The 5 seconds and the wide tolerance below allow for a
    // gradual approach instead of a jump.
    m_Controller->SetCamPos({0, 10, -20});
    RunSeconds(5.0f);
    EXPECT_NEAR(m_Controller->Owner().Position().z, -20.0f, 0.2f);
}

TEST_F(MainCameraTest, EndOfAMoveWithFitNextAndAnEmptyListFallsToNone) {
    m_Controller->SetCameraMove({0, 0, 1}, {0, 0, 50}, false, 0.0f);
    m_Controller->SetNextCameraState(NCameraState::CameraState_Fit);
    // 1 unit at speed 5 takes 0.2 seconds, so the move has ended by now. With nothing to fit, the
    // queued state cannot start and the controller falls back to None.
    RunSeconds(0.3f);
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_None);
}

TEST_F(MainCameraTest, ChaseListKeepsItsOwnOrderAndDuplicates) {
    eng::Ref<eng::SceneObject> a = Unit({0, 0, 0});
    eng::Ref<eng::SceneObject> b = Unit({1, 0, 0});
    // Setting the list drops the null entry but keeps the repeated unit, hence 3.
    m_Controller->SetChaseList({a, b, a, nullptr});
    EXPECT_EQ(m_Controller->ChaseList().size(), 3u);
    // Passing the controller its own list must not empty it before it has been read.
    m_Controller->SetChaseList(m_Controller->ChaseList());
    EXPECT_EQ(m_Controller->ChaseList().size(), 3u);
    m_Controller->SetChaseList({});
    // Adding, unlike setting, skips what is already there, hence 2.
    m_Controller->AddChaseList({a, a, b});
    EXPECT_EQ(m_Controller->ChaseList().size(), 2u);
    // b is in the list already. If it were added a second time, 2 entries would be left after a is
    // removed.
    m_Controller->AddChaseObj(b.Get());
    m_Controller->RemoveChaseObj(a.Get());
    ASSERT_EQ(m_Controller->ChaseList().size(), 1u);
    EXPECT_EQ(m_Controller->ChaseList()[0].Get(), b.Get());
}

// A unit's box is 0.5 by 2 by 0.5 and a marker's is 0.1 on every axis, both standing on the
// object's position. Unit and marker together reach from -0.25 to 4.05 in x: center 1.9, size 4.3.
// A disabled unit is left out only while a wave's intro runs; if nothing remains, the result is a
// box of size 1 at the origin.
TEST_F(MainCameraTest, GroupBoundsTakeEachUnitsOwnBox) {
    using State = NPlayer::NPlayerState;
    struct Case {
        const char* name;
        bool introWave;
        std::vector<std::pair<Vector3, std::optional<State>>> objects;  // a unit in that state, or a marker
        Vector3 center;
        Vector3 size;
    };
    const Case cases[] = {
        {"a unit", false, {{{5, 0, 5}, State::Enable}}, {5, 1, 5}, {0.5f, 2, 0.5f}},
        {"a marker", false, {{{5, 0, 5}, std::nullopt}}, {5, 0.05f, 5}, {0.1f, 0.1f, 0.1f}},
        {"a unit and a marker", false, {{{0, 0, 0}, State::Enable}, {{4, 0, 0}, std::nullopt}},
         {1.9f, 1, 0}, {4.3f, 2, 0.5f}},
        {"a wave's unit not yet on during its intro", true,
         {{{0, 0, 0}, State::Enable}, {{10, 0, 0}, State::Disable}}, {0, 1, 0}, {0.5f, 2, 0.5f}},
        {"a disabled unit outside the intro", false,
         {{{0, 0, 0}, State::Enable}, {{10, 0, 0}, State::Disable}}, {5, 1, 0}, {10.5f, 2, 0.5f}},
        {"only a unit not yet on", true, {{{10, 0, 0}, State::Disable}}, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NGameManager* battle = nullptr;
        if (c.introWave) {
            // The intro is known from a game manager in the scene, so the other cases run without
            // one.
            battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
            battle->m_GameState = NGameState::NGameState_IntroWave;
        }
        std::vector<eng::Ref<eng::SceneObject>> group;
        for (const auto& [at, state] : c.objects) {
            group.emplace_back(state ? Unit(at, *state) : Marker(at));
        }
        eng::Bounds box = m_Controller->GetElementsBounds(group);
        EXPECT_TRUE(eng::Approximately(box.center, c.center, 1e-4f));
        EXPECT_TRUE(eng::Approximately(box.Size(), c.size, 1e-4f));
        for (const eng::Ref<eng::SceneObject>& object : group) {
            // Removed at once, and the battle below as well, so that no intro state reaches the
            // next case.
            eng::World::DestroyImmediate(object.Get());
        }
        if (battle) {
            eng::World::DestroyImmediate(&battle->Owner());
        }
    }
}

TEST_F(MainCameraTest, GroupBoundsAndFittingDistances) {
    eng::Bounds none = m_Controller->GetElementsBounds({});
    EXPECT_TRUE(eng::Approximately(none.Size(), {1, 1, 1}));
    eng::Ref<eng::SceneObject> gone = Unit({9, 9, 9});
    eng::World::DestroyImmediate(gone.Get());
    // A reference to a destroyed unit is skipped, and the group counts as empty.
    EXPECT_TRUE(eng::Approximately(m_Controller->GetElementsBounds({gone}).center, {0, 0, 0}));

    struct Case {
        Vector3 size;
        float safeArea;
        float distance;
    };
    // The distance grows with half the diagonal of the box: 2.228 / 0.866 and 7.718 / 3 are both
    // about 2.573. The result is kept within 1 and 50, as the empty and the 400 wide box show, and
    // a safe area pushes the camera farther back.
    const Case cases[] = {
        {{1, 1, 1}, 0.0f, 2.228f},  {{1, 1, 1}, 10.0f, 2.548f}, {{4, 2, 4}, 0.0f, 7.718f},
        {{400, 1, 1}, 0.0f, 50.0f}, {{0, 0, 0}, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        m_Controller->m_ScreenSafeArea = c.safeArea;
        EXPECT_NEAR(m_Controller->GetChaseDistance(eng::Bounds::FromCenterSize({}, c.size)), c.distance,
                    2e-3f);
    }
}

TEST_F(MainCameraTest, FitMovesToTheFittedDistanceAlongTheGivenDirection) {
    // Lowered by half the marker's height, which puts the center of its box on the origin.
    eng::SceneObject* unit = Marker({0, -0.05f, 0});
    m_Controller->SetCameraFit({unit}, 2.9f, {0, 0, -2}, {0, 0, 0});
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_Move);
    // The box grows from 0.1 to 3 on every axis.
    float expected = m_Controller->GetChaseDistance(eng::Bounds::FromCenterSize({}, {3, 3, 3}));
    // The direction was given with a length of 2, yet the destination is one fitted distance away,
    // so only its heading counts.
    EXPECT_TRUE(eng::Approximately(m_Controller->CamMoveDestPos(), {0, 0, -expected}, 1e-3f));
    // An empty list does not replace the group: the marker of the first call is still being
    // followed.
    m_Controller->SetCameraFit({}, 0.0f, {0, 0, -1}, {0, 0, 0});
    EXPECT_EQ(m_Controller->ChaseList().size(), 1u);
}

TEST_F(MainCameraTest, ChaseFollowsTheGroupAndApproachesTheFittingDistance) {
    eng::SceneObject* unit = Unit({10, 0, 10});
    m_Controller->SetChaseList({unit});
    m_Controller->SetCameraChase(true, false, true);
    // The chase closes in gradually, so it gets 20 seconds. The look-at point ends on the center
    // of the unit's box, 1 above its position.
    RunSeconds(20.0f);
    EXPECT_TRUE(eng::Approximately(m_Controller->CamTarPos(), {10, 1, 10}, 1e-2f));
    float fit = m_Controller->GetChaseDistance(m_Controller->GetElementsBounds({unit}));
    EXPECT_NEAR(eng::Distance(m_Controller->CamPos(), m_Controller->CamTarPos()), fit, 0.5f);
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_Chase);
}

// Adds a straight path at height 5 and z = -10 that runs along +x, with a field of view that
// widens from 40 to 60 degrees over its 20 units.
class CameraPathRideTest : public MainCameraTest {
protected:
    void SetUp() override {
        MainCameraTest::SetUp();
        eng::SceneObject* pathObject = eng::SceneObject::Create("Path");
        m_Path = pathObject->AddComponent<eng::CameraPath>();
        m_Path->SetPoints({{{0, 5, -10}, 40}, {{10, 5, -10}, 50}, {{20, 5, -10}, 60}});
        m_Animator = pathObject->AddComponent<eng::CameraPathAnimator>();
        m_Animator->SetOrientation(eng::CameraPathAnimator::OrientationMode::FollowTransform);
    }
    eng::CameraPath* m_Path = nullptr;
    eng::CameraPathAnimator* m_Animator = nullptr;
};

TEST_F(CameraPathRideTest, PathChaseLandsOnThePathBesideTheGroup) {
    // The group has to be set first, because SetCameraPathChase places the camera within the call:
    // the checks below run without a frame in between.
    m_Controller->SetChaseList({Unit({10, 0, 0})});
    m_Controller->SetCameraPathChase(m_Path, true);
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_PathChase);
    EXPECT_NEAR(m_Controller->Owner().Position().x, 10.1f, 0.05f);
    EXPECT_NEAR(m_Controller->Owner().Position().z, -10.0f, 1e-3f);
    // The field of view is taken from the path as well. At x = 10.1 that is just past the middle
    // point's 50.
    EXPECT_NEAR(m_Camera->FieldOfView(), 50.0f, 0.5f);
    // The look-at point leads the group along the path by a fifth of its footprint.
    EXPECT_NEAR(m_Controller->CamTarPos().x, 10.1f, 1e-3f);
}

TEST_F(CameraPathRideTest, PathChaseAtTimeScaleZeroHoldsThePositionButNotTheFocus) {
    m_Controller->SetChaseList({Unit({10, 0, 0})});
    m_Controller->SetCameraPathChase(m_Path, true);
    Vector3 held = m_Controller->CamPos();
    // Moves the unit after the camera was placed, so the old and the new position can be told
    // apart: the look-at point goes on to 15.1 while the camera waits for game time.
    m_Controller->m_ChaseList[0]->SetPosition({15, 0, 0});
    eng::Time::SetTimeScale(0.0f);
    RunSeconds(1.0f);
    EXPECT_TRUE(eng::Approximately(m_Controller->CamPos(), held, 1e-4f));
    EXPECT_NEAR(m_Controller->CamTarPos().x, 15.1f, 1e-3f);
}

TEST_F(CameraPathRideTest, PathQueriesFallBackWhenThePathIsDisabled) {
    m_Controller->SetCamPath(m_Path);
    // The point (5, 0, 0) lies beside the path; the query answers with the path's own point next
    // to it, at the same x.
    EXPECT_NEAR(m_Controller->GetPathPos({5, 0, 0}).x, 5.0f, 1e-2f);
    EXPECT_TRUE(eng::Approximately(m_Controller->GetPathDir({5, 0, 0}), {1, 0, 0}, 1e-3f));
    m_Path->SetEnabled(false);
    // A disabled path is not used, and the camera's present position is returned instead.
    EXPECT_TRUE(eng::Approximately(m_Controller->GetPathPos({5, 0, 0}), m_Controller->CamPos()));
}

TEST_F(CameraPathRideTest, PathWithoutAnAnimatorChangesNothing) {
    eng::CameraPath* bare = eng::SceneObject::Create("Bare")->AddComponent<eng::CameraPath>();
    // The animator is required. Without one the call leaves both the state and the stored path as
    // they were.
    m_Controller->SetCameraPathChase(bare, true);
    EXPECT_EQ(m_Controller->CameraState(), NCameraState::CameraState_None);
    EXPECT_EQ(m_Controller->CamPath(), nullptr);
}

}  // namespace
