/*
 * Sends touches to NPickManagerBase through a recording subclass and checks which hooks come out,
 * in what order and with what delta. A touch arrives either as an eng::Input event taken by the
 * next frame, or through CustumClick, which has called its hooks by the time it returns. The
 * fixture lays a GUI panel over a ground plane seen from above, so the same press can meet a
 * widget, the ground or both. A picker reads the platform when it starts, so a test that changes
 * the platform must do so first and then build a new picker.
 */
#include "client/battle/realtime/input/NPickManagerBase.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A picker that writes down the hooks it gets: "down", "move dx,dy", "up", "gui".
class RecordingPicker : public NPickManagerBase {
    ENG_CLASS(RecordingPicker, NPickManagerBase)
public:
    void ProcInputDown(NTouchInfo& tcInfo, const eng::Vector3&) override { Note(tcInfo, "down"); }
    void ProcInputMove(NTouchInfo& tcInfo, const eng::Vector3&, const eng::Vector3& delta) override {
        // The casts cut the fraction off toward zero: a delta of 0.6 is written as 0, and one of
        // -100 as "move -100,0".
        Note(tcInfo, "move " + std::to_string(static_cast<int>(delta.x)) + "," +
                         std::to_string(static_cast<int>(delta.y)));
    }
    void ProcInputUp(NTouchInfo& tcInfo, const eng::Vector3&) override { Note(tcInfo, "up"); }
    void OnNotify_GuiCollision(NTouchInfo& tcInfo) override { Note(tcInfo, "gui"); }

    std::vector<std::string> m_Hooks;
    // Whether each hook saw a world hit.
    std::vector<bool> m_Hits;

private:
    // Both lists grow by one entry per hook, so m_Hits[i] belongs to m_Hooks[i].
    void Note(const NTouchInfo& tcInfo, std::string hook) {
        m_Hooks.push_back(std::move(hook));
        m_Hits.push_back(tcInfo.m_Hit.collider.Get() != nullptr);
    }
};
ENG_OPERATIONS(RecordingPicker)

using Hooks = std::vector<std::string>;

// A GUI over a ground plane seen from above; the picker casts onto the ground.
class PickingBaseTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        eng::SceneObject* ground = eng::SceneObject::Create("Ground");
        // The box is 1 high and centred at -0.5, which puts its top at y 0, the height the ray
        // cast test expects.
        ground->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<eng::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
        m_Eye = eng::SceneObject::Create("PickCamera");
        m_Eye->SetPosition({0.0f, 20.0f, 0.0f});
        m_Eye->SetRotation(eng::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        m_Eye->AddComponent<eng::Camera>();
        MakePicker();
    }
    // A picker that has started: it reads the platform then.
    void MakePicker() {
        // The old picker goes at once and not at the next frame, so two pickers are never alive
        // together.
        if (m_Picker) {
            eng::World::DestroyImmediate(&m_Picker->Owner());
        }
        m_Picker = eng::SceneObject::Create("Picker")->AddComponent<RecordingPicker>();
        m_Picker->m_PickCamera = m_Eye->GetComponent<eng::Camera>();
        // Clearing the GUI layer's bit keeps widgets out of the world cast; they can block a touch
        // only through the GUI check.
        m_Picker->m_ColliderLayers = eng::Physics::kAllLayers & ~(1u << guitest::kGuiLayer);
        // This frame lets the picker start before a test sends its first touch.
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        // The platform choice outlives the engine reset.
        eng::Platform::Reset();
        GuiTest::TearDown();
    }
    static void Frame() { eng::testing::RunFrames(1); }

    eng::SceneObject* m_Eye = nullptr;
    RecordingPicker* m_Picker = nullptr;
};

TEST_F(PickingBaseTest, GuiBlocksTouchesUnlessTaggedThroughOrIgnored) {
    eng::GuiWidget* button = Widget("Button", &m_Panel->Owner(), 0.0f, 0.0f, 100, 100);
    struct Case {
        const char* name;
        const char* tag;
        std::vector<std::string> through;
        bool ignoreGui;
        Hooks hooks;
    };
    // A blocked touch reports "gui" for the press and again for the release. The third case puts
    // the matching tag second in the list, so a check of the first entry alone would fail it.
    const std::vector<Case> cases = {
        {"a plain widget", "Untagged", {}, false, {"gui", "gui"}},
        {"a widget of another tag", "Hud", {"Joystick"}, false, {"gui", "gui"}},
        {"a tagged pass-through widget", "Joystick", {"Hud", "Joystick"}, false, {"down", "up"}},
        {"GUI ignored", "Untagged", {}, true, {"down", "up"}},
    };
    // All cases share one button and one picker, so the tag, the list, the ignore flag and the
    // record are set anew each round.
    for (const Case& c : cases) {
        button->Owner().SetTag(c.tag);
        m_Picker->m_ThroughGuiTagList = c.through;
        m_Picker->SetIgnoreGui(c.ignoreGui);
        m_Picker->m_Hooks.clear();
        eng::Input::MouseDown(Pixel(0.0f, 0.0f));
        Frame();
        eng::Input::MouseUp(Pixel(0.0f, 0.0f));
        Frame();
        EXPECT_EQ(m_Picker->m_Hooks, c.hooks) << c.name;
    }
}

TEST_F(PickingBaseTest, AMoveOffABlockingWidgetMeasuresFromTheLastDispatchedPosition) {
    Widget("Button", &m_Panel->Owner(), 0.0f, 0.0f, 100, 100);
    // A Stationary click calls no hook but leaves 300 as the last position. The blocked press at 0
    // does not replace it, so the move to 200 gives 200 - 300 = -100; had the press counted, it
    // would be 200.
    m_Picker->CustumClick({Pixel(300.0f, 0.0f).x, Pixel(300.0f, 0.0f).y, 0.0f}, NTouchPhase::Stationary);
    eng::Input::MouseDown(Pixel(0.0f, 0.0f));
    Frame();
    eng::Input::TouchMoved(-1, Pixel(200.0f, 0.0f));
    Frame();
    EXPECT_EQ(m_Picker->m_Hooks, (Hooks{"gui", "move -100,0"}));
}

TEST_F(PickingBaseTest, ASimulatedTapPressesAndReleasesWithoutAMove) {
    // The two calls are 300 by 200 pixels apart, yet the jump is neither reported as a move nor
    // marked as a drag. The release position still becomes the last one.
    m_Picker->CustumClick({100.0f, 100.0f, 0.0f}, NTouchPhase::Began);
    m_Picker->CustumClick({400.0f, 300.0f, 0.0f}, NTouchPhase::Ended);
    EXPECT_EQ(m_Picker->m_Hooks, (Hooks{"down", "up"}));
    EXPECT_EQ(m_Picker->m_Hits, (std::vector<bool>{true, true})) << "each pick casts into the world";
    EXPECT_EQ(m_Picker->m_TouchList[0].m_LastTouchPos, (eng::Vector3{400.0f, 300.0f, 0.0f}));
    EXPECT_FALSE(m_Picker->m_TouchList[0].m_Draged);
}

TEST_F(PickingBaseTest, OnAPhoneOnlyTheFirstTouchCountsAndACancelEndsLikeARelease) {
    eng::Platform::Config().Set("platform", "android");
    MakePicker();
    eng::Input::TouchBegan(0, {100.0f, 100.0f});
    // The second finger lands in the same frame and later jumps 400 pixels, but neither the touch
    // count nor the hooks show it.
    eng::Input::TouchBegan(1, {500.0f, 500.0f});
    Frame();
    EXPECT_EQ(m_Picker->m_TotalTouch, 1);
    Frame();
    EXPECT_EQ(m_Picker->m_Hooks, (Hooks{"down"})) << "a still finger calls no hook";
    eng::Input::TouchMoved(0, {130.0f, 100.0f});
    eng::Input::TouchMoved(1, {900.0f, 900.0f});
    Frame();
    // The cancel calls the same "up" hook as a release; only the stored phase, Canceled, tells
    // them apart.
    eng::Input::TouchCanceled(0, {130.0f, 100.0f});
    Frame();
    EXPECT_EQ(m_Picker->m_Hooks, (Hooks{"down", "move 30,0", "up"}));
    EXPECT_EQ(m_Picker->m_TouchList[0].m_TouchPhase, NTouchPhase::Canceled);
}

TEST_F(PickingBaseTest, WithTheMouseAHeldButtonMovesEveryFrameAndAnUpButtonIsNone) {
    // One hook per frame: press, held, release, then nothing. The held frame gives "move 0,0"
    // although the pointer stood still, unlike a still finger on a phone.
    eng::Input::MouseDown({100.0f, 100.0f});
    Frame();
    Frame();
    eng::Input::MouseUp({100.0f, 100.0f});
    Frame();
    Frame();
    EXPECT_EQ(m_Picker->m_Hooks, (Hooks{"down", "move 0,0", "up"}));
    EXPECT_EQ(m_Picker->m_TouchList[0].m_TouchPhase, NTouchPhase::None);
}

TEST_F(PickingBaseTest, WithoutAPickCameraTouchesReachNoHook) {
    // The start value of 1 makes it visible that a miss writes zero into the output.
    eng::Vector3 world{1.0f};
    EXPECT_TRUE(m_Picker->DoRayCastScreenToWorld({640.0f, 360.0f, 0.0f}, world));
    EXPECT_NEAR(world.y, 0.0f, 1e-3f);
    // With an empty layer mask the same ray has nothing to hit. This has to come before the camera
    // is taken away, or the cast would fail for that reason instead.
    m_Picker->m_ColliderLayers = 0;
    EXPECT_FALSE(m_Picker->DoRayCastScreenToWorld({640.0f, 360.0f, 0.0f}, world));
    EXPECT_EQ(world, eng::Vector3(0.0f));

    eng::testing::LogCapture log;
    // From here both entry points give up without a camera, and each logs a message of its own.
    m_Picker->m_PickCamera.Reset();
    m_Picker->CustumClick({100.0f, 100.0f, 0.0f}, NTouchPhase::Began);
    EXPECT_FALSE(m_Picker->DoRayCastScreenToWorld({640.0f, 360.0f, 0.0f}, world));
    EXPECT_TRUE(m_Picker->m_Hooks.empty());
    EXPECT_TRUE(log.Contains("NPickManagerBase::DoRayCast:: no Pick Camera"));
    EXPECT_TRUE(log.Contains("DoRayCastScreenToWorld::DoRayCast:: no Pick Camera"));
}

}  // namespace
