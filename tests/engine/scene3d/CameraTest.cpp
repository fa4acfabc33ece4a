/*
 * Checks the camera's conversions between world, viewport, screen and ray, the choice of camera
 * for a layer, and the parts of drawing that sit beside it: materials, particles and image
 * effects. The fixture resets the screen before each test, and the expected pixel values rest on
 * the 1280 by 720 size that this gives. Viewport points run from 0 to 1 across the camera's
 * picture, and their z holds the distance from the camera. The image-effect test runs whole frames
 * and reads the list of copies that the graphics layer recorded for the latest one.
 */
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Graphics.h"
#include "engine/scene3d/ImageEffect.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Screen.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

namespace {

class CameraTest : public testsupport::FrameTest {
protected:
    // The base set-up runs first, then the screen goes back to its default size, so that a size
    // set elsewhere cannot shift the pixel values expected below.
    void SetUp() override {
        FrameTest::SetUp();
        eng::Screen::Reset();
    }
    eng::Camera* MakeCamera(bool orthographic, const eng::Vector3& position, const eng::Vector3& euler) {
        eng::SceneObject* object = eng::SceneObject::Create("Cam");
        object->SetPosition(position);
        object->SetEulerAngles(euler);
        auto* camera = object->AddComponent<eng::Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

// The way back works only because viewport and screen points keep the depth in z; without it a
// point on the picture would stand for a whole line in the world. Perspective and orthographic
// cameras are both tried, straight and turned.
TEST_F(CameraTest, WorldViewportAndScreenRoundTrips) {
    struct Case {
        bool orthographic;
        eng::Vector3 position;
        eng::Vector3 euler;
        eng::Vector3 world;
    };
    const Case cases[] = {
        {false, {0, 0, -10}, {0, 0, 0}, {1, 2, 3}},
        {false, {5, 3, -2}, {20, 45, 0}, {8, 1, 9}},
        {true, {0, 0, -10}, {0, 0, 0}, {-2, 1.5f, 4}},
        {true, {1, 2, 3}, {0, 90, 0}, {10, 2, 3}},
    };
    for (const Case& c : cases) {
        eng::Camera* camera = MakeCamera(c.orthographic, c.position, c.euler);
        eng::Vector3 viewport = camera->WorldToViewportPoint(c.world);
        EXPECT_TRUE(eng::Approximately(camera->ViewportToWorldPoint(viewport), c.world, 1e-3f));
        eng::Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_TRUE(eng::Approximately(camera->ScreenToWorldPoint(screen), c.world, 1e-3f));
        EXPECT_TRUE(eng::Approximately(camera->ScreenToViewportPoint(screen), viewport, 1e-4f));
    }
}

TEST_F(CameraTest, LeftHandedViewLooksAlongPlusZAndRightIsPlusX) {
    eng::Camera* camera = MakeCamera(false, {0, 0, -10}, {0, 0, 0});
    // The camera stands at z -10 and looks at the origin, which so appears in the middle, 0.5 and
    // 0.5, at a distance of 10.
    eng::Vector3 centre = camera->WorldToViewportPoint({0, 0, 0});
    EXPECT_TRUE(eng::Approximately(centre, {0.5f, 0.5f, 10.0f}, 1e-5f));
    EXPECT_GT(camera->WorldToViewportPoint({1, 0, 0}).x, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint({0, 1, 0}).y, 0.5f);
    // The top edge at distance d is d * tan(fov / 2) up.
    float top = 10.0f * std::tan(30.0f * eng::Mathf::Deg2Rad);
    EXPECT_NEAR(camera->WorldToViewportPoint({0, top, 0}).y, 1.0f, 1e-4f);
    eng::Vector3 pixel = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(eng::Approximately(pixel, {640.0f, 360.0f, 10.0f}, 1e-3f));
    // The ray through the middle pixel must run straight along the camera's view.
    eng::Ray ray = camera->ScreenPointToRay({640.0f, 360.0f, 0.0f});
    EXPECT_TRUE(eng::Approximately(ray.direction, eng::Vectors::Forward, 1e-4f));
}

TEST_F(CameraTest, ViewportRectMapsScreenPixelsAndCameraForLayerPicksTheDeepest) {
    eng::Camera* low = MakeCamera(true, {0, 0, 0}, {0, 0, 0});
    // The camera gets the right half of the screen, 640 pixels wide from x 640. Its own corner (0,
    // 0) is therefore pixel 640, and its aspect follows the half width, not the full screen.
    low->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_TRUE(eng::Approximately(low->ViewportToScreenPoint({0, 0, 0}), {640.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(low->Aspect(), 640.0f / 720.0f);
    eng::Camera* high = MakeCamera(true, {0, 0, 0}, {0, 0, 0});
    high->SetDepth(5);
    // The mask holds one bit per layer, so this camera sees layer 5 and nothing else.
    high->SetCullingMask(1u << 5);
    // Both cameras see layer 5 and the greater depth wins; for layer 0 the mask rules the deeper
    // one out.
    EXPECT_EQ(eng::Camera::FindCameraForLayer(5), high);
    EXPECT_EQ(eng::Camera::FindCameraForLayer(0), low);
    // A camera on an inactive object drops out of both the search and the list, so layer 5 falls
    // back to the other one.
    high->Owner().SetActive(false);
    EXPECT_EQ(eng::Camera::FindCameraForLayer(5), low);
    EXPECT_EQ(eng::Camera::AllCameras().size(), 1u);
}

TEST_F(CameraTest, InstanceMaterialsLeaveTheSharedOneUntouched) {
    auto shared = std::make_shared<eng::Material>("Hero", "Custom/Rim");
    shared->SetColor("_RimColor", eng::Color::Black());
    auto* a = eng::SceneObject::Create("A")->AddComponent<eng::Renderer>();
    auto* b = eng::SceneObject::Create("B")->AddComponent<eng::Renderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for the material, as opposed to the shared one, gives this renderer its own copy.
    // Later calls must return that same copy, or the red set here would be lost when it is read
    // back below.
    a->GetMaterial()->SetColor("_RimColor", eng::Color::Red());
    EXPECT_EQ(shared->GetColor("_RimColor"), eng::Color::Black());
    EXPECT_EQ(b->SharedMaterial()->GetColor("_RimColor"), eng::Color::Black());
    EXPECT_EQ(a->GetMaterial()->GetColor("_RimColor"), eng::Color::Red());
    EXPECT_EQ(a->GetMaterial()->ShaderName(), "Custom/Rim");
    // A colour that was not set reads as white.
    EXPECT_EQ(shared->GetColor("_Missing"), eng::Color::White());
}

TEST_F(CameraTest, ParticleSystemPlaysForItsDurationAndStaysAliveForItsParticles) {
    auto* particles = eng::SceneObject::Create("Fx")->AddComponent<eng::ParticleSystem>();
    particles->SetLoop(false);
    particles->SetDuration(1.0f);
    particles->SetStartLifetime(0.5f);
    // One frame is enough to start the system; no call to Play is needed.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(particles->IsPlaying());
    // 1.2 seconds pass the duration of 1, so emission is over, but a particle born near the end
    // lives for another 0.5 seconds. That is why the system is no longer playing and yet still
    // alive.
    particles->Simulate(1.2f);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_TRUE(particles->IsAlive());
    eng::testing::RunFrames(40);
    EXPECT_FALSE(particles->IsAlive());
    particles->Play();
    particles->Stop();
    // Stop ends the emission, and Clear removes the particles at once instead of waiting for their
    // lifetimes to run out.
    particles->Clear();
    EXPECT_FALSE(particles->IsAlive());
}

}  // namespace

namespace {

// The camera with depth 2 is made first, so the expected order can only come from the depths, not
// from the order of creation.
TEST_F(CameraTest, EachFrameHandsEveryCamerasPictureThroughItsEnabledEffectsInDepthOrder) {
    eng::Graphics::Reset();
    eng::Camera* farCamera = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
    farCamera->Owner().SetName("Far");
    farCamera->SetDepth(2.0f);
    farCamera->Owner().AddComponent<eng::ImageEffect>("Grading");
    eng::Camera* nearCamera = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
    nearCamera->Owner().SetName("Near");
    nearCamera->SetDepth(1.0f);
    nearCamera->Owner().AddComponent<eng::ImageEffect>("Blur");
    // A disabled effect must be passed over without leaving a gap in the chain.
    nearCamera->Owner().AddComponent<eng::ImageEffect>("Off")->SetEnabled(false);
    nearCamera->Owner().AddComponent<eng::ImageEffect>("Glow");
    // A camera with no effect draws straight to the screen: no image step.
    MakeCamera(false, {0, 0, 0}, {0, 0, 0})->Owner().SetName("Plain");

    struct Draw {
        const char* source;
        const char* destination;
    };
    // Near has two enabled effects: the first copies its picture to an image in between, and the
    // second takes that image to the screen, written as an empty destination. Far has one effect,
    // which goes straight to the screen.
    const Draw expected[] = {{"Near", "Near image 1"}, {"Near image 1", ""}, {"Far", ""}};
    for (int frame = 0; frame < 2; ++frame) {
        eng::testing::RunFrames(1, 1.0f / 60.0f);
        // Each frame keeps its own draws only.
        ASSERT_EQ(eng::Graphics::Blits().size(), std::size(expected)) << frame;
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_EQ(eng::Graphics::Blits()[i].source, expected[i].source) << i;
            EXPECT_EQ(eng::Graphics::Blits()[i].destination, expected[i].destination) << i;
        }
    }
    // A disabled camera makes no copies, which leaves the two of Near.
    farCamera->SetEnabled(false);
    eng::testing::RunFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(eng::Graphics::Blits().size(), 2u);
}

}  // namespace
