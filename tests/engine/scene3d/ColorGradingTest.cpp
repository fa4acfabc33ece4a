// The camera's colour grading exists where the device answers that it does, records every look it is
// given, and runs a timed blend to its end by itself.
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/scene3d/ColorGrading.h"
#include "tests/support/DeviceTest.h"

#include <vector>

namespace {

using Look = eng::ColorGrading::Look;

class ColorGradingTest : public testsupport::DeviceTest {};

TEST_F(ColorGradingTest, TheDeviceAnswerDecidesWhetherACameraHasTheEffect) {
    eng::SceneObject* camera = eng::SceneObject::Create("Camera");
    // Without the setting the effect is unavailable, and AddTo returns null instead of a
    // component, so callers have to check.
    EXPECT_FALSE(eng::ColorGrading::Available());
    EXPECT_EQ(eng::ColorGrading::AddTo(*camera), nullptr);
    // The answer is read anew and not remembered from the first question: the same camera can take
    // the effect right after the change.
    eng::Platform::Config().Set("colorGrading", "on");
    eng::ColorGrading* grading = eng::ColorGrading::AddTo(*camera);
    ASSERT_NE(grading, nullptr);
    EXPECT_EQ(eng::ColorGrading::AddTo(*camera), grading) << "one effect per camera";
    EXPECT_EQ(grading->Kind(), eng::ColorGrading::kKind);
}

TEST_F(ColorGradingTest, ABlendRunsOnFrameTimeAndEndsWithItsFinalLook) {
    auto* grading = eng::SceneObject::Create("Camera")->AddComponent<eng::ColorGrading>();
    grading->SetLutTexture("defeat");
    grading->SetBlendAmount(0.0f);
    // The amount runs from 0 to 1 in one second, so five frames of 0.1 give 0.5, still with the
    // old texture.
    grading->BlendTo(1.0f, 1.0f, Look{"day", 0.25f});
    eng::testing::RunFrames(5, 0.1f);
    EXPECT_TRUE(grading->Blending());
    EXPECT_NEAR(grading->BlendAmount(), 0.5f, 1e-4f);
    EXPECT_EQ(grading->LutTexture(), "defeat");
    // At 1.1 seconds the blend is over and the final look replaces both texture and amount: 0.25
    // stands, not the 1 the blend was heading for.
    eng::testing::RunFrames(6, 0.1f);
    EXPECT_FALSE(grading->Blending());
    EXPECT_EQ(grading->LutTexture(), "day");
    EXPECT_EQ(grading->BlendAmount(), 0.25f);
    EXPECT_EQ(grading->Recorded().front(), (Look{"defeat", 0.0f}));
    EXPECT_EQ(grading->Recorded().back(), (Look{"day", 0.25f}));

    // No frame runs between this call and the check.
    grading->BlendTo(3.0f, 0.0f);
    EXPECT_EQ(grading->BlendAmount(), 1.0f) << "no seconds: at once, clamped";
}

}  // namespace
