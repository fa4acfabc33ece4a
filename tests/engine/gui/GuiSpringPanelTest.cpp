// A clipped panel's spring: it reaches its target and stops, its clip offset following so that the content
// stays where it was on the screen; retargeting replaces the spring; the scroll view's momentum can be cut.
#include "GuiFixture.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSpringPanel.h"

using namespace guitest;

namespace {

using GuiSpringPanelTest = GuiTest;

TEST_F(GuiSpringPanelTest, ThePanelSpringsToItsTargetWithItsClipFollowingAndStops) {
    eng::SceneObject* road = Object("Road", &m_Panel->Owner());
    auto* panel = road->AddComponent<eng::GuiPanel>();
    panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.0f, 0.0f, 400.0f, 200.0f});
    int arrivals = 0;
    eng::GuiSpringPanel* spring = eng::GuiSpringPanel::Begin(*road, {-300.0f, 0.0f, 0.0f}, 8.0f);
    spring->onFinished.emplace_back([&arrivals] { ++arrivals; });
    eng::testing::RunFrames(2);
    const float midway = road->LocalPosition().x;
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, -300.0f) << "a spring, not a jump";
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !spring->Enabled(); }));
    EXPECT_FLOAT_EQ(road->LocalPosition().x, -300.0f);
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, 300.0f) << "the clip moves the other way";
    EXPECT_EQ(arrivals, 1);
    // Begun again on the same object: the same spring takes the new target.
    EXPECT_EQ(eng::GuiSpringPanel::Begin(*road, {0.0f, 0.0f, 0.0f}, 8.0f), spring);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !spring->Enabled(); }));
    EXPECT_FLOAT_EQ(road->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, 0.0f);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(GuiSpringPanelTest, OnAScrollViewTheSpringMovesThroughTheViewAndItsMomentumCanBeCut) {
    eng::SceneObject* list = Object("List", &m_Panel->Owner());
    auto* panel = list->AddComponent<eng::GuiPanel>();
    panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.0f, 0.0f, 300.0f, 200.0f});
    auto* view = list->AddComponent<eng::GuiScrollView>();
    view->SetMomentum({0.001f, 0.0f, 0.0f});
    view->SetMomentum({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(view->Momentum(), eng::Vector3(0.0f));
    eng::GuiSpringPanel* spring = eng::GuiSpringPanel::Begin(*list, {0.0f, 120.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(eng::testing::RunUntil([&] { return !spring->Enabled(); }));
    EXPECT_FLOAT_EQ(list->LocalPosition().y, 120.0f);
    EXPECT_FLOAT_EQ(panel->ClipOffset().y, -120.0f);
}

}  // namespace
