// The viewport widget: the target camera draws into the widget's rectangle on the screen, follows the widget
// when it moves, is cut at the screen's edge and is left alone without a source camera.
#include "engine/gui/GuiViewport.h"
#include "engine/testing/Testing.h"
#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>

namespace {

using guitest::GuiTest;

class GuiViewportTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        m_Viewport =
            Widget<eng::GuiViewport>("Viewport", &m_Panel->Owner(), -320.0f, 0.0f, 320, 360, 0, false);
        m_Target = eng::SceneObject::Create("UnitCamera")->AddComponent<eng::Camera>();
        m_Viewport->SetTargetCamera(m_Target);
    }
    static void ExpectRect(const eng::Rect& rect, float x, float y, float w, float h) {
        EXPECT_NEAR(rect.x, x, 1e-4f);
        EXPECT_NEAR(rect.y, y, 1e-4f);
        EXPECT_NEAR(rect.width, w, 1e-4f);
        EXPECT_NEAR(rect.height, h, 1e-4f);
    }

    eng::GuiViewport* m_Viewport = nullptr;
    eng::Camera* m_Target = nullptr;
};

TEST_F(GuiViewportTest, TheTargetCameraDrawsIntoTheWidgetsRectangleAndFollowsIt) {
    eng::testing::RunFrames(1);
    // No source camera: the target keeps its whole-screen viewport.
    ExpectRect(m_Target->ViewportRect(), 0.0f, 0.0f, 1.0f, 1.0f);
    m_Viewport->SetSourceCamera(m_Camera);
    eng::testing::RunFrames(1);
    // 320 x 360 centred at (-320, 0) on 1280 x 720: x from 160 to 480, y from 180 to 540.
    ExpectRect(m_Target->ViewportRect(), 0.125f, 0.25f, 0.25f, 0.5f);
    m_Viewport->Owner().SetLocalPosition({320.0f, 0.0f, 0.0f});
    eng::testing::RunFrames(1);
    ExpectRect(m_Target->ViewportRect(), 0.625f, 0.25f, 0.25f, 0.5f);
    // Half off the right edge: only the part on the screen is drawn.
    m_Viewport->Owner().SetLocalPosition({640.0f, 0.0f, 0.0f});
    eng::testing::RunFrames(1);
    ExpectRect(m_Target->ViewportRect(), 0.875f, 0.25f, 0.125f, 0.5f);
}

}  // namespace
