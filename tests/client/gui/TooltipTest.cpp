#include "client/app/NConfigManager.h"
#include "client/gui/NTooltip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

// A screen of 1280 x 720 GUI units with a 40-unit button that opens the tooltip.
class TooltipTest : public testsupport::ClientTest {
protected:
    eng::SceneObject* m_Button = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
        ASSERT_NE(camera, nullptr);
        m_Button = eng::SceneObject::Create("Button", camera);
        m_Button->SetLayer(camera->Layer());
        m_Button->AddComponent<eng::GuiWidget>()->SetDimensions(40, 40);
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        NConfigManager::sm_bIPhoneX = false;
        ClientTest::TearDown();
    }

    NTooltip* Open(const eng::Vector3& at, bool touchDown = true) {
        m_Button->SetLocalPosition(at);
        NTooltip::OpenToolTip("Hit", m_Button, eng::Vector3(0.0f), touchDown);
        eng::testing::RunFrames(1);
        return NTooltip::sm_ToolTip ? NTooltip::sm_ToolTip->GetComponent<NTooltip>() : nullptr;
    }
};

TEST_F(TooltipTest, PanelStaysOnScreenNearEveryEdge) {
    struct Case {
        const char* name;
        eng::Vector3 at;
        eng::Vector2 expected;
    };
    // A short text is held at the smallest size, 360 x 100, so its half sizes are 180 and 50.
    for (const Case& c : {Case{"centre", {100.0f, 40.0f, 0.0f}, {100.0f, 40.0f}},
                          Case{"right", {620.0f, 0.0f, 0.0f}, {640.0f - 180.0f - 16.0f, 0.0f}},
                          Case{"left", {-620.0f, 0.0f, 0.0f}, {-640.0f + 180.0f + 16.0f, 0.0f}},
                          Case{"top", {0.0f, 350.0f, 0.0f}, {0.0f, 360.0f - 50.0f - 16.0f}},
                          Case{"bottom right", {630.0f, -355.0f, 0.0f}, {444.0f, -294.0f}}}) {
        SCOPED_TRACE(c.name);
        NTooltip* tooltip = Open(c.at);
        ASSERT_NE(tooltip, nullptr);
        EXPECT_EQ(tooltip->background->Width(), 376);
        EXPECT_EQ(tooltip->background->Height(), 108);
        EXPECT_NEAR(tooltip->Owner().LocalPosition().x, c.expected.x, 1.0f);
        EXPECT_NEAR(tooltip->Owner().LocalPosition().y, c.expected.y, 1.0f);
    }
}

TEST_F(TooltipTest, NotchedScreensLeaveLessRoomAcross) {
    NConfigManager::sm_bIPhoneX = true;
    NTooltip* tooltip = Open({620.0f, 0.0f, 0.0f});
    ASSERT_NE(tooltip, nullptr);
    // 1280 - floor(89.6) = 1191 pixels give ceil(1191) units of width.
    EXPECT_NEAR(tooltip->Owner().LocalPosition().x, 1191.0f / 2.0f - 180.0f - 16.0f, 1.0f);
}

TEST_F(TooltipTest, OneOpenAtATimeAndATouchClosesIt) {
    Open({0.0f, 0.0f, 0.0f});
    eng::Ref<eng::SceneObject> first = NTooltip::sm_ToolTip;
    Open({10.0f, 0.0f, 0.0f}, false);
    EXPECT_FALSE(first);
    ASSERT_TRUE(NTooltip::sm_ToolTip);
    eng::Input::Tap({100.0f, 100.0f});
    eng::testing::RunFrames(2);
    EXPECT_TRUE(NTooltip::sm_ToolTip);

    Open({0.0f, 0.0f, 0.0f}, true);
    eng::Input::Tap({100.0f, 100.0f});
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NTooltip::sm_ToolTip);
}

TEST_F(TooltipTest, EmptyTextKeepsTheTemplatesLayout) {
    m_Button->SetLocalPosition({620.0f, 0.0f, 0.0f});
    NTooltip::OpenToolTip("", m_Button, eng::Vector3(0.0f), true);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NTooltip::sm_ToolTip);
    EXPECT_EQ(NTooltip::sm_ToolTip->LocalPosition(), eng::Vector3(0.0f));
}

}  // namespace
