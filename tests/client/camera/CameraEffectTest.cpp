/*
 * Checks the battle camera's screen effects and view controls: shakes, radial blur, bloom, depth
 * of field, zoom, pan, the off-centre viewport, and particles that run on while the engine's time
 * scale is zero. The fixture puts a camera and its controller on one object, and the tests drive
 * them either by calling an update directly or by running fixed frames of a sixtieth of a second.
 * Graphics settings go through global switches that reach the camera when ApplyGraphicOption is
 * called, so the tests set the switch first and apply it second. Expected numbers are worked out
 * from the effect's own parameters.
 */
#include "client/app/NMainCamera.h"
#include "client/app/NMobileBloom.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/base/NConfigManager.h"
#include "client/data/NConstants.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Graphics.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <cmath>

namespace {

using eng::Vector3;
// Frame counts below stand for durations through this step: 60 frames are one second, 30 are half
// a second.
constexpr float kStep = 1.0f / 60.0f;

class CameraEffectTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Main Camera");
        m_Camera = object->AddComponent<eng::Camera>();
        m_Camera->SetAspect(16.0f / 9.0f);
        m_Controller = object->AddComponent<NMainCamera>();
        // One frame is run so that the components have started before a test body touches the
        // controller.
        eng::testing::RunFrames(1, kStep);
    }
    // Both pointers are borrowed from the scene object that holds the components; the fixture
    // never deletes them.
    eng::Camera* m_Camera = nullptr;
    NMainCamera* m_Controller = nullptr;
};

TEST_F(CameraEffectTest, ShakeAmplitudeDecaysWithItsFalloff) {
    NMainCamera::NMainCameraShake shake;
    shake.m_Duration = 1.0f;
    shake.m_Falloff = 3.0f;
    shake.m_Freq = {10, 0, 0};
    shake.m_StartAmp = {0.5f, 0, 0};
    struct Case {
        float time;
        float amp;
    };
    // The values follow start / (1 + falloff * t)^2 with t held at the end of the one-second
    // duration. At 0.5 that is 0.5 / 2.5^2 = 0.08, at 1 it is 0.5 / 4^2 = 0.03125, and at 3 it is
    // still 0.03125.
    const Case cases[] = {{0.0f, 0.5f}, {0.5f, 0.08f}, {1.0f, 0.03125f}, {3.0f, 0.03125f}};
    for (const Case& c : cases) {
        // Setting the elapsed time by hand and updating with a step of zero evaluates the shake at
        // exactly this moment, with no frame rounding.
        shake.m_EffProcTime = c.time;
        shake.UpdateCameraEffect(0.0f, nullptr);
        EXPECT_NEAR(shake.m_Amp.x, c.amp, 1e-5f) << c.time;
        EXPECT_EQ(shake.GetPos().y, 0.0f);
        EXPECT_EQ(shake.GetPos().z, 0.0f);
        // The offset swings within the amplitude, so its momentary value is only bounded here, not
        // compared.
        EXPECT_LE(std::fabs(shake.GetPos().x), c.amp + 1e-6f);
    }
}

TEST_F(CameraEffectTest, ShakesAverageTheirOffsetsAndEnd) {
    m_Controller->SetCameraIdle(false);
    m_Controller->AddCameraShake(0.0f, 0.0f, {1, 1, 1}, {1, 1, 1});
    ASSERT_EQ(m_Controller->MainCameraEffectList().size(), 1u);
    // A duration of zero is raised to 0.01 s, which is still shorter than one frame of about
    // 0.0167 s, so the next frame already removes the shake.
    EXPECT_EQ(m_Controller->MainCameraEffectList()[0]->m_Duration, 0.01f);
    eng::testing::RunFrames(1, kStep);
    EXPECT_TRUE(m_Controller->MainCameraEffectList().empty());

    auto* lone = new NMainCamera::NMainCameraShake();
    lone->m_Duration = 5.0f;
    lone->m_Freq = {0.25f, 0, 0};
    lone->m_StartAmp = {2, 0, 0};
    // The shake goes into the list directly, since the test needs the pointer to read its offset
    // after the update. Its five seconds keep it listed, and the pointer valid, until then.
    m_Controller->m_MainCameraEffectList.emplace_back(lone);
    m_Controller->AddCameraRaialBlur(5.0f, 0.1f, 0.1f, 1.0f, 1.0f);
    // The update is called directly between the two readings, so the difference comes from a
    // single pass over two effects, and the sum is divided by 2.
    Vector3 before = m_Controller->CamTarPos();
    m_Controller->UpdateCameraEffect();
    // With a blur running beside it, the shake moves the look-at point by half its offset.
    EXPECT_NEAR(m_Controller->CamTarPos().x - before.x, lone->GetPos().x / 2.0f, 1e-5f);
}

TEST_F(CameraEffectTest, RadialBlurSwellsHoldsFadesAndIsDisabledAtItsEnd) {
    NConfigManager::SetOnBlur(true);
    // The second and third arguments are fractions of the duration, and the last is the peak. The
    // swell takes 0.1 * 2 = 0.2 s, so at 0.1 s the strength is half of 2. The fade takes 0.25 * 2
    // = 0.5 s from 1.5 s on, so at 1.75 s it is half again.
    m_Controller->AddCameraRaialBlur(2.0f, 0.1f, 0.25f, 1.0f, 2.0f);
    struct Case {
        float until;
        float strength;
    };
    const Case cases[] = {{0.1f, 1.0f}, {1.0f, 2.0f}, {1.75f, 1.0f}};
    float elapsed = 0.0f;
    for (const Case& c : cases) {
        // Runs one frame beyond the wanted time, and elapsed carries that extra frame into the
        // next count: 7, 54, then 45 frames. The count matters, because a single frame of the
        // swell changes the strength by about 0.17, well over the 0.05 tolerance.
        eng::testing::RunFrames(static_cast<std::int64_t>(std::lround((c.until - elapsed) / kStep)) + 1,
                                kStep);
        elapsed = c.until + kStep;
        ASSERT_NE(m_Controller->RadialBlur(), nullptr);
        EXPECT_TRUE(m_Controller->RadialBlur()->Enabled());
        EXPECT_NEAR(m_Controller->RadialBlur()->GetFloat("SampleStrength"), c.strength, 0.05f) << c.until;
    }
    // 106 frames have run by now, so 20 more reach 2.1 s, just past the blur's two seconds.
    eng::testing::RunFrames(20, kStep);
    EXPECT_FALSE(m_Controller->RadialBlur()->Enabled());
    EXPECT_TRUE(m_Controller->MainCameraEffectList().empty());

    m_Controller->AddCameraRaialBlur(2.0f, 0.1f, 0.25f, 1.0f, 2.0f);
    // Half a second lies in the hold, so the effects are cleared at full strength. Unlike a blur
    // that runs out, a cleared one leaves its component enabled.
    eng::testing::RunFrames(30, kStep);
    m_Controller->ClearCameraEff();
    EXPECT_TRUE(m_Controller->RadialBlur()->Enabled());
}

TEST_F(CameraEffectTest, GraphicsSettingsSwitchTheSameBloomRecord) {
    NConfigManager::SetOnBloom(true);
    m_Controller->ApplyGraphicOption();
    auto* bloom = m_Camera->Owner().GetComponent<NMobileBloom>();
    ASSERT_NE(bloom, nullptr);
    EXPECT_FLOAT_EQ(bloom->m_Intensity, 0.45f);
    NConfigManager::SetOnBloom(false);
    m_Controller->ApplyGraphicOption();
    // The pointer from the first apply is kept on purpose: switching off must disable that
    // component, not remove it, and switching on again must not add a second.
    EXPECT_FALSE(bloom->Enabled());
    NConfigManager::SetOnBloom(true);
    m_Controller->ApplyGraphicOption();
    EXPECT_TRUE(bloom->Enabled());
    EXPECT_EQ(m_Camera->Owner().GetComponents<NMobileBloom>().size(), 1u);
    // Without a focal distance no depth of field is added, but one placed with the scene is switched.
    NConfigManager::SetOnDof(true);
    m_Controller->ApplyGraphicOption();
    EXPECT_EQ(m_Controller->m_DOF, nullptr);
    auto* placed = m_Camera->Owner().AddComponent<eng::ImageEffect>(NMainCamera::kDepthOfField);
    NConfigManager::SetOnDof(false);
    m_Controller->ApplyGraphicOption();
    // The controller held no depth of field until this apply, which takes up the component placed
    // on the camera and switches it in the same call.
    EXPECT_EQ(m_Controller->m_DOF.Get(), placed);
    EXPECT_FALSE(placed->Enabled());
}

TEST_F(CameraEffectTest, TheSwitchedOnBloomDrawsItsPassesEveryFrame) {
    // The scene's constants stand before any camera wakes, as the persistent scene places them.
    m_Camera->Owner().SetActive(false);
    eng::Graphics::Reset();
    // The fixture's camera woke before these constants existed, so a second camera is created
    // after them and the bloom is checked on that one.
    auto* constants = eng::SceneObject::Create("NConstants")->AddComponent<NConstants>();
    constants->BloomMaterial = std::make_shared<eng::Material>("MobileBloom", "Hidden/MobileBloom");
    NConfigManager::SetOnBloom(true);
    NConfigManager::SetOnColorCollect(false);
    eng::SceneObject* object = eng::SceneObject::Create("Main Camera");
    object->AddComponent<eng::Camera>();
    auto* controller = object->AddComponent<NMainCamera>();
    eng::testing::RunFrames(1, kStep);
    auto* bloom = object->GetComponent<NMobileBloom>();
    ASSERT_NE(bloom, nullptr);
    // Two frames show that the blit list starts afresh each frame; if it accumulated, the second
    // would hold 8.
    for (int frame = 0; frame < 2; ++frame) {
        eng::testing::RunFrames(1, kStep);
        // Threshold, across, down, then the glow added over the camera's picture on the screen.
        EXPECT_EQ(bloom->DrawnPasses(), 4) << frame;
        const auto& blits = eng::Graphics::Blits();
        ASSERT_EQ(blits.size(), 4u) << frame;
        EXPECT_EQ(blits.front().source, "Main Camera");
        EXPECT_EQ(blits.front().pass, 1);
        EXPECT_EQ(blits.back().destination, "");
        EXPECT_EQ(blits.back().pass, 0);
        EXPECT_EQ(blits.back().textures.at("_Bloom"), "MobileBloomB");
    }
    std::string fields;
    bloom->DumpFields(fields);
    EXPECT_EQ(fields, " material=MobileBloom intensity=0.45 threshold=0.55 width=1.35 passes=4");

    NConfigManager::SetOnBloom(false);
    controller->ApplyGraphicOption();
    eng::testing::RunFrames(1, kStep);
    EXPECT_TRUE(eng::Graphics::Blits().empty());
    EXPECT_EQ(bloom->DrawnPasses(), 0);
}

TEST_F(CameraEffectTest, ZoomRequestsAndRatio) {
    m_Controller->SetCameraZoom(3.0f);
    EXPECT_EQ(m_Controller->m_AddZoomDist, 0.0f);
    m_Controller->SetCameraIdle(false);
    m_Controller->SetCameraZoom(3.0f);
    m_Controller->SetCameraZoom(-2.0f);
    // The later request replaces the earlier one; adding them up would give 1. The request made
    // before idling was switched off left no trace.
    EXPECT_EQ(m_Controller->m_AddZoomDist, -2.0f);
    struct Case {
        float min, max, distance, ratio;
    };
    // The ratio is (distance - min) / (max - min), held to 0 to 1: (25.5 - 1) / 49 = 0.5. Equal
    // bounds give 0 instead of a division by zero.
    const Case cases[] = {
        {1, 50, 25.5f, 0.5f}, {1, 50, 0.5f, 0.0f}, {10, 10, 10.0f, 0.0f}, {1, 50, 80, 1.0f}};
    for (const Case& c : cases) {
        m_Controller->m_ZoomDistMin = c.min;
        m_Controller->m_ZoomDistMax = c.max;
        m_Controller->m_Distance = c.distance;
        EXPECT_NEAR(m_Controller->GetZoomRatio(), c.ratio, 1e-5f) << c.distance;
    }
    m_Controller->OnDrag({10, 0});
    EXPECT_NEAR(m_Controller->m_DragAngles.x, 0.67f, 1e-5f);
}

TEST_F(CameraEffectTest, PanAndViewportShift) {
    eng::SceneObject* child = eng::SceneObject::Create("Child", &m_Controller->Owner());
    auto* camera = child->AddComponent<eng::Camera>();
    child->SetLocalPosition({0, 0, -3});
    // The controller is pointed at a child camera so that the pan shows in a local position; x and
    // y are set while the depth of -3 stays.
    m_Controller->m_Camera = camera;
    m_Controller->SetCameraPan({1, 2}, false);
    EXPECT_TRUE(eng::Approximately(child->LocalPosition(), {1, 2, -3}));

    struct Case {
        float ox;
        eng::Rect rect;
        float scale, shift;
    };
    // The width is 1 - |ox|, and a negative offset moves the left edge in by |ox|. For 0.2 the
    // scale is 1 / 0.8 = 1.25 and the shift -0.2 / 0.8 = -0.25. The width never falls below 0.001,
    // so an offset of 1 gives a scale of 1000 and a shift of -0.999 / 0.001 = -999.
    const Case cases[] = {{0.2f, {0, 0, 0.8f, 1}, 1.25f, -0.25f},
                          {-0.2f, {0.2f, 0, 0.8f, 1}, 1.25f, 0.25f},
                          {1.0f, {0, 0, 0.001f, 1}, 1000.0f, -999.0f}};
    for (const Case& c : cases) {
        // SetViewportOffset changes both the projection and the rectangle, so each case starts
        // from the full view to get an unshifted baseline.
        camera->ResetProjectionMatrix();
        camera->SetViewportRect({0, 0, 1, 1});
        eng::Matrix4x4 plain = camera->ProjectionMatrix();
        NMainCamera::SetViewportOffset({c.ox, 0, 0}, camera);
        EXPECT_NEAR(camera->ViewportRect().x, c.rect.x, 1e-6f);
        EXPECT_NEAR(camera->ViewportRect().width, c.rect.width, 1e-6f);
        eng::Matrix4x4 shifted = camera->ProjectionMatrix();
        EXPECT_NEAR(shifted[0][0], plain[0][0] * c.scale, 1e-2f) << c.ox;
        // A point straight ahead lands at the shifted centre.
        eng::Vector4 clip = shifted * eng::Vector4(0, 0, 10, 1);
        EXPECT_NEAR(clip.x / clip.w, c.shift, 1e-2f) << c.ox;
    }
}

TEST_F(CameraEffectTest, EffectsKeepPlayingAtTimeScaleZero) {
    eng::SceneObject* effect = eng::SceneObject::Create("Effect");
    auto* particles = effect->AddComponent<eng::ParticleSystem>();
    // Long enough to outlast the few seconds of playing below, so the particle time never reaches
    // its end.
    particles->SetDuration(100.0f);
    auto* updater = effect->AddComponent<NZeroTimeUpdater>();
    eng::testing::RunFrames(1, kStep);
    eng::Time::SetTimeScale(0.0f);
    float start = particles->Time();
    eng::testing::RunFrames(60, kStep);
    EXPECT_NEAR(particles->Time(), start, 1e-6f);  // not started: left to the engine, which is stopped

    struct Case {
        float scale;
        float advanced;
    };
    // Each case runs 60 frames, one real second. A scale of zero or less plays at normal speed, so
    // 0 and -1 both advance by 1.
    const Case cases[] = {{1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 1.0f}, {-1.0f, 1.0f}};
    updater->StartZeroTimeUpdater();
    for (const Case& c : cases) {
        updater->SetTimeScale(c.scale);
        start = particles->Time();
        eng::testing::RunFrames(60, kStep);
        EXPECT_NEAR(particles->Time() - start, c.advanced, 1e-3f) << c.scale;
        EXPECT_TRUE(particles->IsPlaying());
    }
    // A life time counts scaled time, so at a stop it never runs out.
    updater->SetTimeScale(1.0f);
    updater->SetLifeTime(0.5f);
    // A real second, twice the life time, passes here while scaled time stands still.
    eng::testing::RunFrames(60, kStep);
    EXPECT_EQ(updater->LifeTime(), 0.5f);
}

}  // namespace
