/*
 * Feeds synthetic taps, drags and pinches through the input queue and checks how NCameraDragGui
 * turns them into camera turns, zooms and moves on NCameraSystem. The fixture builds a tagged
 * camera with a lens below it, a view object that carries the drag component, and a GUI button
 * that can cover that view. Touches are queued on eng::Input and frames are run in between, so a
 * gesture is spread over time. Results are read from the camera system's state and from a manager
 * that counts notifications. Tests that loop over cases share one scene, so a case sets again what
 * an earlier one may have changed.
 */
#include "client/app/NCameraDragGui.h"
#include "client/app/NCameraSystem.h"
#include "client/battle/NGameManager.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Screen.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <cmath>

namespace {

using eng::Vector2;
using eng::Vector3;
constexpr float kCameraGestureStep = 1.0f / 60.0f;

// Records what the camera code reports to the screen's manager. The counters are never reset here,
// so a test that loops over cases sets them to 0 before each gesture.
class RecordingManager : public NManagerBase {
    ENG_CLASS(RecordingManager, NManagerBase)
public:
    void OnNotify_CameraZoom() override { ++m_Zooms; }
    void OnNotify_SimpleTap(eng::SceneObject* picked) override {
        ++m_Taps;
        m_Picked = picked;
    }
    int m_Zooms = 0;
    int m_Taps = 0;
    // Object of the latest tap. It is not cleared between cases, so it means something only after
    // m_Taps has gone up.
    eng::SceneObject* m_Picked = nullptr;
};

}  // namespace

ENG_OPERATIONS(RecordingManager)

namespace {

class CameraGestureTest : public testsupport::ClientTest {
protected:
    // Builds the scene in order of need: the lens before the camera system, the view before the
    // picker that returns it, the manager before the button under its UI camera. A failed ASSERT
    // here makes the test framework skip the test body.
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen<RecordingManager>();
        eng::SceneObject* camera = eng::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        // The camera sits under the controller's object, which the pan offsets it from.
        eng::SceneObject* lens = eng::SceneObject::Create("Lens", camera);
        lens->AddComponent<eng::Camera>()->SetAspect(16.0f / 9.0f);
        m_System = camera->AddComponent<NCameraSystem>();
        // Several tests start at a distance of 10, which leaves 5 units of room inwards and 10
        // outwards.
        m_System->m_ZoomDistMin = 5.0f;
        m_System->m_ZoomDistMax = 20.0f;
        m_View = eng::SceneObject::Create("View");
        m_Drag = m_View->AddComponent<NCameraDragGui>();
        eng::SceneObject* view = m_View;
        // Every screen point picks the view, even one on the button, so what stops a gesture there
        // has to be the GUI check and not the pick.
        eng::GestureRecognizer::SetPicker([view](const Vector2&) { return view; });
        // A button over the 3D view.
        m_Button = eng::SceneObject::Create("Button", m_Manager->UI_Cam());
        m_Button->SetLayer(NClientContent::kUiLayer);
        auto* widget = m_Button->AddComponent<eng::GuiWidget>();
        widget->SetDimensions(100, 100);
        widget->SetCollider(true);
        // The new widget gets one frame before its screen point is asked for.
        eng::testing::RunFrames(1, kCameraGestureStep);
        ASSERT_TRUE(eng::testing::WidgetScreenPoint("UI Root/UI Camera/Button", m_OnGui));
        // 300 pixels to the right of the button's point. The raycast below proves that no widget
        // lies there; otherwise the cases meant for the open view would be testing the button.
        m_OffGui = m_OnGui + Vector2(300.0f, 0.0f);
        ASSERT_FALSE(eng::GuiCamera::Raycast(m_OffGui));
        m_System->SetCameraIdle(true);
    }
    void TearDown() override {
        // The picker is static and its lambda holds a raw pointer to m_View, so it is removed
        // before the base teardown and cannot hand out a dead object later.
        eng::GestureRecognizer::SetPicker(nullptr);
        ClientTest::TearDown();
    }
    // A one-finger drag through the input queue, a frame per step, then frames for the turn to coast out.
    static void Drag(const Vector2& from, const Vector2& offset, int steps = 10) {
        eng::Input::TouchBegan(0, from);
        // The touch gets a frame of its own before it moves, so the gesture starts at `from` and
        // not at the first moved position.
        eng::testing::RunFrames(1, kCameraGestureStep);
        for (int i = 1; i <= steps; ++i) {
            // Each position is computed from the start instead of being added up, so the last step
            // lands on from + offset. 600 pixels in 10 steps are 60 per frame.
            eng::Input::TouchMoved(0, from + offset * (static_cast<float>(i) / steps));
            eng::testing::RunFrames(1, kCameraGestureStep);
        }
        eng::Input::TouchEnded(0, from + offset);
        // 120 frames are 2 seconds, enough for the turning speed to die out before a test reads
        // the angles.
        eng::testing::RunFrames(120, kCameraGestureStep);
    }
    // Two fingers around a point whose spread changes by `spread` pixels per step.
    static void Pinch(const Vector2& at, float spread, int steps) {
        // Half the gap between the fingers, which start 800 pixels apart. Closing by 18 per step
        // for 40 steps leaves 400 - 360 = 40, so the fingers never cross and a pinch never turns
        // into a spread.
        float half = 400.0f;
        eng::Input::TouchBegan(0, at - Vector2(half, 0.0f));
        eng::Input::TouchBegan(1, at + Vector2(half, 0.0f));
        eng::testing::RunFrames(1, kCameraGestureStep);
        for (int i = 0; i < steps; ++i) {
            // Each finger takes half of the change, which keeps the midpoint at `at`.
            half += spread * 0.5f;
            eng::Input::TouchMoved(0, at - Vector2(half, 0.0f));
            eng::Input::TouchMoved(1, at + Vector2(half, 0.0f));
            eng::testing::RunFrames(1, kCameraGestureStep);
        }
        eng::Input::TouchEnded(0, at - Vector2(half, 0.0f));
        eng::Input::TouchEnded(1, at + Vector2(half, 0.0f));
        eng::testing::RunFrames(5, kCameraGestureStep);
    }

    RecordingManager* m_Manager = nullptr;
    NCameraSystem* m_System = nullptr;
    eng::SceneObject* m_View = nullptr;
    NCameraDragGui* m_Drag = nullptr;
    eng::SceneObject* m_Button = nullptr;
    Vector2 m_OnGui{0.0f};
    Vector2 m_OffGui{0.0f};
};

// A tap counts when the picker returns the view and no GUI blocks it. A widget whose tag is in
// m_ThroughGuiTagList does not block.
TEST_F(CameraGestureTest, TapOnTheViewNotifiesTheManagerUnlessTheGuiCoversIt) {
    struct Case {
        const char* name;
        bool onGui;
        bool pickView;
        const char* throughTag;
        int taps;
    };
    const Case cases[] = {
        {"open view", false, true, nullptr, 1},
        {"other object picked", false, false, nullptr, 0},
        {"button over the view", true, true, nullptr, 0},
        {"button of a pass-through tag", true, true, "ThroughGui", 1},
        {"button of another tag", true, true, "Other", 0},
    };
    // The button keeps this tag in all cases and only the list varies, so the last case shows that
    // a list without the button's tag lets nothing through.
    m_Button->SetTag("ThroughGui");
    eng::SceneObject* other = eng::SceneObject::Create("Other");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Manager->m_Taps = 0;
        m_Drag->m_ThroughGuiTagList.clear();
        if (c.throughTag) {
            m_Drag->m_ThroughGuiTagList.emplace_back(c.throughTag);
        }
        eng::SceneObject* picked = c.pickView ? m_View : other;
        // Replaces the fixture's picker. `picked` is captured by value because the lambda outlives
        // this pass of the loop.
        eng::GestureRecognizer::SetPicker([picked](const Vector2&) { return picked; });
        eng::Input::Tap(c.onGui ? m_OnGui : m_OffGui);
        eng::testing::RunFrames(1, kCameraGestureStep);
        EXPECT_EQ(m_Manager->m_Taps, c.taps);
        if (c.taps > 0) {
            EXPECT_EQ(m_Manager->m_Picked, m_View);
        }
    }
}

TEST_F(CameraGestureTest, DragTurnsWithinTheYawAndPitchLimits) {
    struct Case {
        const char* name;
        Vector2 limitYaw;
        Vector2 limitPitch;
        float baseYaw;
        Vector2 finger;
        // Bounds in degrees for the settled angles. Narrow pairs pin a limit; the wide 31 to 179
        // shows that 200 pixels already turn past the 30 that stops the first case, while staying
        // short of a half turn.
        float minYaw, maxYaw;
        float minPitch, maxPitch;
    };
    // A yaw limit of (0, 0) means free turning at a base of 0, but no turning at a base of 45.
    // Other yaw limits are relative to the base: -30 at a base of 45 stops the leftward drag at
    // 15.
    const Case cases[] = {
        {"yaw held in -30..30", {-30, 30}, {0, 0}, 0, {600, 0}, 29.9f, 30.01f, -0.01f, 0.01f},
        {"yaw free with (0, 0) at base 0", {0, 0}, {0, 0}, 0, {200, 0}, 31.0f, 179.0f, -0.01f, 0.01f},
        {"yaw held at a base of 45", {0, 0}, {0, 0}, 45, {600, 0}, 44.99f, 45.01f, -0.01f, 0.01f},
        {"yaw limits follow the base", {-30, 30}, {0, 0}, 45, {-600, 0}, 14.99f, 15.01f, -0.01f, 0.01f},
        {"upward drag tilts down to -10", {0, 0}, {-10, 20}, 0, {0, 600}, -0.01f, 0.01f, -10.01f, -9.99f},
        {"downward drag tilts up to 20", {0, 0}, {-10, 20}, 0, {0, -600}, -0.01f, 0.01f, 19.99f, 20.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float rad = c.baseYaw * eng::Mathf::Deg2Rad;
        // Yaw 0 looks along +z. A base of 45 gives about (0.71, 0, 0.71), so the camera is placed
        // near (-7.07, 0, -7.07), 10 units from the origin.
        Vector3 look{std::sin(rad), 0.0f, std::cos(rad)};
        Vector3 target{0.0f, 0.0f, 0.0f};
        m_System->SetCameraDirectMove(target - look * 10.0f, target, 0.0f);
        eng::testing::RunFrames(2, kCameraGestureStep);
        // The base direction points from the target to the camera, hence the minus sign. It is set
        // after the placement has had its frames, so it is the last word on the base before the
        // drag.
        m_System->SetBaseViewDirection(-look);
        m_System->SetCameraIdle(true);
        m_System->m_LimitYaw = c.limitYaw;
        m_System->m_LimitPitch = c.limitPitch;
        Drag(m_OffGui, c.finger);
        float yaw = m_System->m_RotationAxis.y;
        float pitch = m_System->m_RotationAxis.x;
        EXPECT_GE(yaw, c.minYaw);
        EXPECT_LE(yaw, c.maxYaw);
        EXPECT_GE(pitch, c.minPitch);
        EXPECT_LE(pitch, c.maxPitch);
        // The camera orbits the look-at point at its distance.
        EXPECT_NEAR(eng::Distance(m_System->CamPos(), target), 10.0f, 0.01f);
        // The coasting speed has to be gone by now; if it were not, the angles above would be a
        // snapshot of a turn still under way.
        EXPECT_NEAR(std::fabs(m_System->m_DragVel.x) + std::fabs(m_System->m_DragVel.y), 0.0f, 0.01f);
    }
}

// Uses the 600 pixels that reach a yaw limit in the test above, so an unchanged yaw means a
// refused drag and not one that was too short. The point where the finger went down decides:
// leaving the button on the way does not start a turn.
TEST_F(CameraGestureTest, DragThatCannotActLeavesTheCameraStill) {
    struct Case {
        const char* name;
        bool startOnGui;
        bool lock;
    };
    const Case cases[] = {{"started on the GUI", true, false}, {"locked", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Drag->SetLock(c.lock);
        float yaw = m_System->m_RotationAxis.y;
        // The finger leaves the button for the 3D view.
        Drag(c.startOnGui ? m_OnGui : m_OffGui, {600, 0});
        EXPECT_NEAR(m_System->m_RotationAxis.y, yaw, 1e-4f);
        m_Drag->SetLock(false);
    }
}

TEST_F(CameraGestureTest, TurnEndUnlocksOnlyInTheDetailScreens) {
    struct Case {
        NSceneStage stage;
        bool lockAfter;
    };
    const Case cases[] = {{NSceneStage::SceneStage_Detail, false},
                          {NSceneStage::SceneStage_BooksDetail, false},
                          {NSceneStage::SceneStage_Lobby, true}};
    for (const Case& c : cases) {
        NSession::sm_Session()->SetCurrentStage(c.stage);
        // Locked again for each case, because a detail stage releases the lock. The end handler is
        // called directly, so no touch has to be simulated.
        m_Drag->SetLock(true);
        m_Drag->CamRotateEnd({});
        EXPECT_EQ(m_Drag->Lock(), c.lockAfter);
    }
}

// From 10, with 18 / 60 = 0.3 per step, three steps give 9.1 or 10.9. Forty steps would give -2 or
// 22, which the limits turn into 5 and 20.
TEST_F(CameraGestureTest, PinchZoomsWithinTheDistanceLimits) {
    struct Case {
        const char* name;
        float spread;  // pixels per step; apart zooms in
        int steps;
        float distance;
        bool notified;
    };
    // Each finger's move is one pinch event of half the spread; the last request of a frame counts, so
    // at 60 frames a second and a gain of 2 each step asks spread / 60 of distance.
    const Case cases[] = {
        {"fingers apart come closer", 18.0f, 3, 9.1f, true},
        {"fingers apart stop at the nearest", 18.0f, 40, 5.0f, true},
        {"fingers together go farther", -18.0f, 3, 10.9f, true},
        {"fingers together stop at the farthest", -18.0f, 40, 20.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_System->SetCameraDirectMove({0, 0, -10}, {0, 0, 0}, 0.0f);
        eng::testing::RunFrames(2, kCameraGestureStep);
        m_System->SetCameraIdle(true);
        m_Manager->m_Zooms = 0;
        Pinch(m_OffGui, c.spread, c.steps);
        // The tolerance is far below the 0.3 of a single step, so a lost or doubled step fails the
        // check.
        EXPECT_NEAR(m_System->Distance(), c.distance, 0.05f);
        // The reported distance must also be the real gap between the camera and its look-at
        // point.
        EXPECT_NEAR(eng::Distance(m_System->CamPos(), m_System->CamTarPos()), m_System->Distance(), 0.05f);
        EXPECT_EQ(m_Manager->m_Zooms > 0, c.notified);
    }
}

TEST_F(CameraGestureTest, PinchIsRefusedWhenLockedAndInBattleOutsideTheFight) {
    struct Case {
        const char* name;
        bool lockZoom;
        bool battle;
        NGameState state;
        bool zooms;
    };
    const Case cases[] = {
        {"zoom locked", true, false, NGameState::NGameState_None, false},
        {"battle not fighting", false, true, NGameState::NGameState_IntroStage, false},
        {"battle fighting", false, true, NGameState::NGameState_BattleBegin, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Drag->m_LockZoom = c.lockZoom;
        eng::SceneObject* battle = nullptr;
        // Without a battle there is no game manager in the scene, so in the first case the zoom
        // lock alone refuses the pinch.
        if (c.battle) {
            battle = eng::SceneObject::Create("Game");
            battle->AddComponent<NGameManager>()->m_GameState = c.state;
        }
        // Starts at the farthest distance. 60 / 60 = 1 unit per step for three steps leads to
        // about 17, below the threshold of 19, while a refused pinch stays at 20.
        m_System->SetCameraDirectMove({0, 0, -20}, {0, 0, 0}, 0.0f);
        eng::testing::RunFrames(2, kCameraGestureStep);
        m_System->SetCameraIdle(true);
        Pinch(m_OffGui, 60.0f, 3);
        EXPECT_EQ(m_System->Distance() < 19.0f, c.zooms);
        if (battle) {
            // Removes the manager and runs a frame, so that its state cannot decide the next case.
            eng::World::Destroy(battle);
            eng::testing::RunFrames(1, kCameraGestureStep);
        }
    }
}

// The touches are written out instead of calling Drag, because the move state and its destinations
// have to be read while the finger is still down.
TEST_F(CameraGestureTest, MoveDragStopsAtItsLimitAndKeepsTheViewDirection) {
    m_Drag->m_DragMove = true;
    m_Drag->m_DragMoveX = true;
    m_Drag->m_DragMoveMin = {-10.0f, 0.0f, 0.0f};
    m_System->SetCameraDirectMove({0, 5, -10}, {0, 0, 0}, 0.0f);
    eng::testing::RunFrames(2, kCameraGestureStep);
    m_System->SetCameraIdle(true);
    // A finger to the right moves the camera to the left, by 0.1 unit per pixel at the default momentum.
    eng::Input::TouchBegan(0, m_OffGui);
    eng::testing::RunFrames(1, kCameraGestureStep);
    eng::Input::TouchMoved(0, m_OffGui + Vector2(300.0f, 0.0f));
    eng::testing::RunFrames(1, kCameraGestureStep);
    EXPECT_EQ(m_System->CameraState(), NCameraState::CameraState_Move);
    // 300 pixels at 0.1 ask for 30 units, which the minimum cuts to -10. The look-at point gets
    // the same shift, so the view direction is kept, and the height of 5 stays because only x is
    // enabled.
    EXPECT_NEAR(m_System->CamMoveDestPos().x, -10.0f, 1e-4f);
    EXPECT_NEAR(m_System->CamTarMoveDestPos().x, -10.0f, 1e-4f);
    EXPECT_NEAR(m_System->CamMoveDestPos().y, 5.0f, 1e-4f);
    eng::Input::TouchEnded(0, m_OffGui + Vector2(300.0f, 0.0f));
    eng::testing::RunFrames(1, kCameraGestureStep);
    EXPECT_EQ(m_System->CameraState(), NCameraState::CameraState_Idle);
}

TEST_F(CameraGestureTest, MoveDragGainFollowsTheRootScreensPixelAdjustment) {
    m_Drag->m_DragMove = true;
    m_Drag->m_DragMoveX = true;
    // Far beyond the distances moved here (50 pixels ask for 5 units, doubled 10), so the limit
    // cannot hide the change in gain.
    m_Drag->m_DragMoveMin = {-100.0f, 0.0f, 0.0f};
    // Returns the x destination that one finger move asks for. The camera is put back first, so
    // both calls start from the same pose and can be compared.
    auto moveBy = [this](float pixels) {
        m_System->SetCameraDirectMove({0, 5, -10}, {0, 0, 0}, 0.0f);
        eng::testing::RunFrames(2, kCameraGestureStep);
        m_System->SetCameraIdle(true);
        eng::Input::TouchBegan(0, m_OffGui);
        eng::testing::RunFrames(1, kCameraGestureStep);
        eng::Input::TouchMoved(0, m_OffGui + Vector2(pixels, 0.0f));
        eng::testing::RunFrames(1, kCameraGestureStep);
        float x = m_System->CamMoveDestPos().x;
        eng::Input::TouchEnded(0, m_OffGui + Vector2(pixels, 0.0f));
        eng::testing::RunFrames(1, kCameraGestureStep);
        return x;
    };
    const float plain = moveBy(50.0f);
    ASSERT_LT(plain, 0.0f);
    // A root screen whose GUI root counts twice the screen's pixels: the same finger moves the camera twice
    // as far, as a screen of half the resolution would.
    eng::SceneObject* tallRoot = eng::SceneObject::Create("Tall Root");
    auto* root = tallRoot->AddComponent<eng::GuiRoot>();
    // Equal minimum and maximum pin the root's height to twice the screen's, whatever the screen
    // size of the test run.
    root->SetMinimumHeight(2 * eng::Screen::Height());
    root->SetMaximumHeight(2 * eng::Screen::Height());
    eng::SceneObject::Create("Root Screen", tallRoot)->AddComponent<NSceneRootGuiBase>();
    eng::testing::RunFrames(1, kCameraGestureStep);
    ASSERT_FLOAT_EQ(NSceneRootGuiBase::PixelAdjustment(), 2.0f);
    EXPECT_NEAR(moveBy(50.0f), 2.0f * plain, 1e-3f);
}

TEST_F(CameraGestureTest, PanFollowsTheDistanceWhenAutoPanIsOn) {
    m_System->SetCameraDirectMove({0, 0, -10}, {0, 0, 0}, 0.0f);
    eng::testing::RunFrames(2, kCameraGestureStep);
    m_System->SetCameraIdle(true);
    m_System->SetCameraAutoPan(true, {0.0f, 0.0f}, {2.0f, 4.0f});
    eng::testing::RunFrames(300, kCameraGestureStep);
    // The expected pan is half of (2, 4). That matches the distance over its maximum, 10 / 20, and
    // not the position between both zoom limits, (10 - 5) / (20 - 5), which would give a third.
    EXPECT_NEAR(m_System->m_ToPanPosition.x, 1.0f, 1e-3f);
    EXPECT_NEAR(m_System->m_ToPanPosition.y, 2.0f, 1e-3f);
    // The wanted pan is reached by the lens as a local offset below the controller's object; its
    // tolerance is wider than that of the wanted value.
    Vector3 local = m_System->m_Camera->Owner().LocalPosition();
    EXPECT_NEAR(local.x, 1.0f, 0.01f);
    EXPECT_NEAR(local.y, 2.0f, 0.01f);
}

TEST_F(CameraGestureTest, HandlersFollowTheComponentsLife) {
    using eng::GestureType;
    const GestureType kinds[] = {GestureType::SimpleTap, GestureType::Drag, GestureType::PinchIn,
                                 GestureType::PinchEnd};
    std::size_t before[4];
    for (int i = 0; i < 4; ++i) {
        // Counts are compared with this starting point instead of fixed numbers, since other
        // components may have handlers of their own.
        before[i] = eng::GestureRecognizer::HandlerCount(kinds[i]);
    }
    EXPECT_EQ(NCameraDragGui::sm_Instance.Get(), m_Drag);
    // Disabling takes away exactly one handler of each kind.
    m_Drag->SetEnabled(false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(eng::GestureRecognizer::HandlerCount(kinds[i]), before[i] - 1);
    }
    m_Drag->SetEnabled(true);
    // Destroys the enabled component, which has to drop its handlers and clear the static
    // instance. m_View and m_Drag dangle after the next frame and must not be used.
    eng::World::Destroy(m_View);
    eng::testing::RunFrames(1, kCameraGestureStep);
    EXPECT_EQ(NCameraDragGui::sm_Instance.Get(), nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(eng::GestureRecognizer::HandlerCount(kinds[i]), before[i] - 1);
    }
}

}  // namespace
