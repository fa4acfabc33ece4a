/*
 * Checks the render components by running frames or calling them directly, then reading back the
 * state they leave on renderers, materials and the recorded blits. The queue and sort-order tests
 * build a small model, add a component and look at its renderers one frame later. The bloom tests
 * call OnRenderImage with a source picture and inspect the blits, which pile up in eng::Graphics
 * until they are cleared. Screen size and device settings are global, so the fixture resets them
 * after each test.
 */
#include "client/app/NMobileBloom.h"
#include "client/app/NRenderQueue.h"
#include "client/app/NRenderSortOrder.h"
#include "client/app/NShaderConstants.h"
#include "client/content/NClientContent.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/scene3d/Graphics.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Screen.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RenderTest : public testsupport::FrameTest {
protected:
    // The screen size and platform settings outlive the scene. Without these resets a resolution
    // or device model set by one test would reach the next.
    void TearDown() override {
        eng::Screen::Reset();
        eng::Platform::Reset();
        FrameTest::TearDown();
    }

    // A model of a body and a hidden-later weapon, both drawn with the template's shared material.
    eng::SceneObject* MakeModel(const std::shared_ptr<eng::Material>& shared, const char* name = "Hero") {
        eng::SceneObject* model = eng::SceneObject::Create(name);
        model->AddComponent<eng::Renderer>()->SetSharedMaterial(shared);
        // The weapon is a child, so a search from the model finds three renderers: the body's,
        // then the weapon's two, with the one lacking a material last.
        eng::SceneObject* weapon = eng::SceneObject::Create("Weapon", model);
        weapon->AddComponent<eng::Renderer>()->SetSharedMaterial(shared);
        weapon->AddComponent<eng::Renderer>();  // no material: skipped
        return model;
    }
};

TEST_F(RenderTest, ARenderQueueGoesOnPrivateCopies) {
    auto shared = std::make_shared<eng::Material>("Hero_Mat", "Mobile/Diffuse");
    shared->SetRenderQueue(2000);
    eng::SceneObject* model = MakeModel(shared);
    eng::SceneObject* other = MakeModel(shared, "OtherHero");
    {
        // The queue value is set inside the build scope, so the component's first frame already
        // sees 3100.
        eng::World::BuildScope build;
        auto* queue = model->AddComponent<NRenderQueue>();
        queue->m_RenderQueue = 3100;
    }
    eng::testing::RunFrames(1);
    auto renderers = model->GetComponentsInChildren<eng::Renderer>();
    ASSERT_EQ(renderers.size(), 3u);
    for (eng::Renderer* renderer : {renderers[0], renderers[1]}) {
        // The renderer must hold another material object with the same shader. Writing the queue
        // into the shared material would also move the other model drawn with it, which the last
        // two checks rule out.
        ASSERT_NE(renderer->SharedMaterial(), shared);
        EXPECT_EQ(renderer->SharedMaterial()->RenderQueue(), 3100);
        EXPECT_EQ(renderer->SharedMaterial()->ShaderName(), "Mobile/Diffuse");
        EXPECT_EQ(renderer->SortingOrder(), 0);
    }
    EXPECT_EQ(renderers[2]->SharedMaterial(), nullptr);
    EXPECT_EQ(other->GetComponent<eng::Renderer>()->SharedMaterial(), shared);
    EXPECT_EQ(shared->RenderQueue(), 2000);
}

TEST_F(RenderTest, AChangedQueueReplacesTheCopiesAndNoneOutlivesTheComponent) {
    auto shared = std::make_shared<eng::Material>("Hero_Mat");
    eng::SceneObject* model = MakeModel(shared);
    auto* queue = model->AddComponent<NRenderQueue>();
    eng::testing::RunFrames(1);
    // A weak pointer does not keep the copy alive, so its expiry proves that the component and the
    // renderers have both let go of it.
    std::weak_ptr<eng::Material> first = queue->m_MatList.at(0);
    queue->m_RenderQueue = 3200;
    queue->m_SortingOrder = 7;
    eng::testing::RunFrames(1);
    EXPECT_TRUE(first.expired());
    // Two, not four: the new copies replace the old ones in the list, and the renderer without a
    // material adds none.
    EXPECT_EQ(queue->m_MatList.size(), 2u);
    EXPECT_EQ(model->GetComponent<eng::Renderer>()->SharedMaterial()->RenderQueue(), 3200);
    EXPECT_EQ(model->GetComponent<eng::Renderer>()->SortingOrder(), 7);
    std::weak_ptr<eng::Material> second = queue->m_MatList.at(0);
    eng::World::Destroy(model);
    // The copies are checked only after a frame has run, which gives the destruction time to take
    // effect.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(second.expired());
}

TEST_F(RenderTest, ASortOrderOfAnySignReachesEveryRenderer) {
    eng::SceneObject* model = MakeModel(std::make_shared<eng::Material>("M"));
    {
        eng::World::BuildScope build;
        model->AddComponent<NRenderSortOrder>()->m_SortingOrder = -5;
    }
    eng::testing::RunFrames(1);
    // This includes the renderer without a material, which the queue component skips: a sorting
    // order belongs to the renderer and needs no material.
    for (eng::Renderer* renderer : model->GetComponentsInChildren<eng::Renderer>()) {
        EXPECT_EQ(renderer->SortingOrder(), -5);
    }
}

TEST_F(RenderTest, TheShaderHolderIsMadeOnceAndNotOnTheUnfitDevice) {
    NClientContent::Register();
    eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
    NShaderConstants::LoadShader();
    // The second call must find the existing holder and add no other, hence the count of one
    // below.
    NShaderConstants::LoadShader();
    ASSERT_TRUE(NShaderConstants::sm_Instance);
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<NShaderConstants>().size(), 1u);
    EXPECT_FALSE(NShaderConstants::sm_Instance->m_SSAO_Shader.empty());
    eng::World::Destroy(&NShaderConstants::sm_Instance->Owner());
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NShaderConstants::sm_Instance);

    // The device model is changed only after the first holder is gone; otherwise the empty
    // instance at the end would prove nothing about LoadShader.
    eng::Platform::Config().Set("model", "samsung SHV-E300S");
    EXPECT_FALSE(NShaderConstants::IsEnable());
    NShaderConstants::LoadShader();
    EXPECT_FALSE(NShaderConstants::sm_Instance);
}

// Adds a camera with the bloom component, its material and a 1920x1080 source. The fixture owns
// the source, and the tests pass it on as a raw pointer.
class BloomTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        m_Source = std::make_unique<eng::RenderTexture>(1920, 1080, 24, "Scene");
        m_Material = std::make_shared<eng::Material>("MobileBloom", "Hidden/FastBloom");
        m_Bloom = eng::SceneObject::Create("Main Camera")->AddComponent<NMobileBloom>();
        m_Bloom->m_BloomMaterial = m_Material;
    }
    std::unique_ptr<eng::RenderTexture> m_Source;
    std::shared_ptr<eng::Material> m_Material;
    NMobileBloom* m_Bloom = nullptr;
};

TEST_F(BloomTest, FivePassesOverQuarterSizePictures) {
    eng::Screen::SetResolution(1920, 1080);
    // The null destination is recorded as an empty name. The picture goes from the scene to B,
    // through a sideways blur to A and an upright blur back to B, and is then combined into the
    // destination with B bound as _Bloom.
    m_Bloom->OnRenderImage(m_Source.get(), nullptr);
    const auto& blits = eng::Graphics::Blits();
    ASSERT_EQ(blits.size(), 4u);
    EXPECT_EQ(blits[0].pass, 1);
    EXPECT_EQ(blits[0].source, "Scene");
    EXPECT_EQ(blits[0].destination, "MobileBloomB");
    EXPECT_EQ(blits[1].pass, 2);
    EXPECT_EQ(blits[1].destination, "MobileBloomA");
    EXPECT_EQ(blits[2].pass, 2);
    EXPECT_EQ(blits[2].destination, "MobileBloomB");
    EXPECT_EQ(blits[3].pass, 0);
    EXPECT_EQ(blits[3].destination, "");
    EXPECT_EQ(blits[3].textures.at("_Bloom"), "MobileBloomB");
    const eng::Vector4 parameter = m_Material->GetVector("_Parameter");
    EXPECT_FLOAT_EQ(parameter.z, 0.75f);
    EXPECT_FLOAT_EQ(parameter.w, 2.8f);
    // The first step spreads its taps by 1.5 source pixels. The blur steps work on quarter-size
    // pictures, where one pixel covers four source pixels, hence the factor 4.
    EXPECT_FLOAT_EQ(blits[0].vectors.at("_OffsetsA").x, 1.5f / 1920.0f);
    EXPECT_FLOAT_EQ(blits[2].vectors.at("_OffsetsA").y, 1.5f * 4.0f / 1080.0f);
    ASSERT_TRUE(m_Bloom->m_TempRtA);
    // A quarter of the screen on each side: 1920 / 4 = 480 and 1080 / 4 = 270.
    EXPECT_EQ(m_Bloom->m_TempRtA->Width(), 480);
    EXPECT_EQ(m_Bloom->m_TempRtA->Height(), 270);
    EXPECT_EQ(m_Bloom->m_TempRtA->Depth(), 0);
    EXPECT_TRUE(m_Bloom->m_TempRtB->DontSave());

    // Blits add up across calls, so without clearing the count below would include the first four.
    // The extra blur adds two.
    eng::Graphics::ClearBlits();
    m_Bloom->m_ExtraBlurry = true;
    m_Bloom->OnRenderImage(m_Source.get(), nullptr);
    EXPECT_EQ(eng::Graphics::Blits().size(), 6u);
}

TEST_F(BloomTest, TheControllersSettingsSpreadTheTaps) {
    m_Bloom->m_Intensity = 0.45f;
    m_Bloom->m_Threshhold = 0.55f;
    m_Bloom->m_BlurWidth = 1.35f;
    m_Bloom->OnRenderImage(m_Source.get(), nullptr);
    const auto& horizontal = eng::Graphics::Blits().at(1).vectors.at("_OffsetsA");
    // The blur width scales the tap distance: 1.5 * 4 * 1.35 = 8.1 source pixels.
    EXPECT_FLOAT_EQ(horizontal.x, 1.5f * 4.0f * 1.35f / 1920.0f);
    EXPECT_FLOAT_EQ(horizontal.y, 0.0f);
    // The intensity is divided by the range left above the threshold: 0.45 / (1 - 0.55) = 1. A
    // threshold of 1 would make the divisor zero.
    EXPECT_FLOAT_EQ(m_Material->GetVector("_Parameter").w, 0.45f / (1.0f - 0.55f));
}

TEST_F(BloomTest, DisablingDropsTheWorkPicturesAndEnablingMakesNewOnes) {
    m_Bloom->OnRenderImage(m_Source.get(), nullptr);
    eng::RenderTexture* first = m_Bloom->m_TempRtA.get();
    m_Bloom->OnRenderImage(m_Source.get(), nullptr);
    // The same pointer means that the work pictures are kept between frames and not made anew.
    EXPECT_EQ(m_Bloom->m_TempRtA.get(), first);
    m_Bloom->SetEnabled(false);
    EXPECT_FALSE(m_Bloom->m_TempRtA);
    EXPECT_FALSE(m_Bloom->m_TempRtB);
    // The source stays 1920 wide, so the width of 200 below shows that the work pictures follow
    // the screen: 800 / 4.
    eng::Screen::SetResolution(800, 600);
    m_Bloom->SetEnabled(true);
    m_Bloom->OnRenderImage(m_Source.get(), nullptr);
    ASSERT_TRUE(m_Bloom->m_TempRtA);
    EXPECT_EQ(m_Bloom->m_TempRtA->Width(), 200);
}

TEST_F(BloomTest, WithoutAMaterialThePictureIsNotTouched) {
    m_Bloom->m_BloomMaterial = nullptr;
    m_Bloom->OnRenderImage(m_Source.get(), nullptr);
    EXPECT_TRUE(eng::Graphics::Blits().empty());
    // A missing material skips the frame but leaves the effect on, unlike an unsupported shader,
    // which switches it off.
    EXPECT_TRUE(m_Bloom->Enabled());
}

TEST_F(BloomTest, AnUnfitDeviceGetsThePictureUnchangedAndTheEffectSwitchesOff) {
    // The name must match the shader of the material made in SetUp, or the effect would still
    // count as supported.
    eng::Graphics::SetShaderSupported("Hidden/FastBloom", false);
    m_Bloom->OnRenderImage(m_Source.get(), nullptr);
    ASSERT_EQ(eng::Graphics::Blits().size(), 1u);
    // Pass -1 marks the plain copy. The picture must still reach the destination on the frame in
    // which the effect gives up.
    EXPECT_EQ(eng::Graphics::Blits()[0].pass, -1);
    EXPECT_FALSE(m_Bloom->Enabled());
    EXPECT_FALSE(m_Bloom->m_Supported);
}

}  // namespace
