/*
 * Checks how far a scroll view's content moves when dragged, thrown, placed by amount or moved by
 * its scroll bar. MakeList builds a clipped panel with a scroll view and touchable rows, and its
 * hooks count finished drags and stops in the fixture. Tests drag Row0, wait in Settle until the
 * view is at rest, then read the panel's clip offset. Content dragged upwards gives a negative y
 * offset, while the list object moves the opposite way by the same amount.
 */
#include "GuiFixture.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiDump.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTools.h"

using namespace guitest;

namespace {

class GuiScrollViewTest : public GuiTest {
protected:
    // A vertical list 300 x 200 (no softness) at the panel's origin, with rows 100 high from its top edge.
    void MakeList(int rows, eng::GuiScrollView::Movement movement = eng::GuiScrollView::Movement::Vertical) {
        m_ListObject = Object("List", &m_Panel->Owner());
        auto* panel = m_ListObject->AddComponent<eng::GuiPanel>();
        panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0.0f, 0.0f, 300.0f, 200.0f});
        panel->SetClipSoftness({0.0f, 0.0f});
        m_View = m_ListObject->AddComponent<eng::GuiScrollView>();
        m_View->SetMovement(movement);
        m_View->onStoppedMoving.emplace_back([this] { ++m_Stops; });
        m_View->onDragFinished.emplace_back([this] { ++m_DragEnds; });
        for (int i = 0; i < rows; ++i) {
            bool across = movement == eng::GuiScrollView::Movement::Horizontal;
            // The first row starts at the edge of the view. Across, rows are 100 wide and the
            // view's left edge is at -150, so the first centre is -100; downwards, the top edge is
            // at 100 and the first centre at 50.
            float x = across ? -100.0f + 100.0f * static_cast<float>(i) : 0.0f;
            float y = across ? 0.0f : 50.0f - 100.0f * static_cast<float>(i);
            auto* row =
                Widget("Row" + std::to_string(i), m_ListObject, x, y, across ? 100 : 300, across ? 200 : 100);
            // The list object has no collider of its own, so the finger has to land on a row for a
            // drag to reach the view.
            row->Owner().AddComponent<eng::GuiDragScrollView>();
        }
        eng::testing::RunFrames(1);
    }
    eng::Vector2 Offset() const { return m_ListObject->GetComponent<eng::GuiPanel>()->ClipOffset(); }
    void Settle() {
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(eng::testing::RunUntil([this] { return !m_View->IsMoving(); }));
    }

    eng::SceneObject* m_ListObject = nullptr;
    eng::GuiScrollView* m_View = nullptr;
    int m_Stops = 0;
    int m_DragEnds = 0;
};

TEST_F(GuiScrollViewTest, DraggingEndsRestrictedWithinTheContent) {
    struct Case {
        const char* name;
        int rows;
        float dragY;  // screen pixels, up is positive
        float expectedOffsetY;
    };
    // Four rows give 400 units of content in a 200-unit view: 200 units of travel.
    const Case cases[] = {
        {"smaller content springs back to the top", 1, 60.0f, 0.0f},
        {"smaller content dragged down returns", 1, -60.0f, 0.0f},
        {"inside the range stays", 4, 150.0f, -150.0f},
        {"past the top edge springs back", 4, -120.0f, 0.0f},
        {"past the bottom edge springs back", 4, 400.0f, -200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeList(c.rows);
        // Without momentum the content rests where the finger left it, unless it has to spring
        // back into range. A drag of 400 over 200 units of travel therefore ends at -200.
        m_View->SetMomentumAmount(0.0f);
        ASSERT_TRUE(eng::testing::DragWidget("Panel/List/Row0", {0.0f, c.dragY}, 6));
        Settle();
        EXPECT_NEAR(Offset().y, c.expectedOffsetY, 0.5f);
        EXPECT_FLOAT_EQ(Offset().x, 0.0f);
        // The clip region stays put on the screen: the object moved by what the offset moved back.
        EXPECT_NEAR(m_ListObject->LocalPosition().y, -c.expectedOffsetY, 0.5f);
        EXPECT_EQ(m_DragEnds, 1);
        EXPECT_EQ(m_Stops, 1);
        eng::World::DestroyImmediate(m_ListObject);
        // The counters belong to the fixture and outlive the list, so each case has to start them
        // from zero.
        m_DragEnds = m_Stops = 0;
    }
}

TEST_F(GuiScrollViewTest, MomentumCarriesOnAfterReleaseAndComesToRest) {
    // Twenty rows give 2000 units in a view of 200, or 1800 of travel, so the throw is not cut
    // short by the end of the content.
    MakeList(20);
    ASSERT_TRUE(eng::testing::DragWidget("Panel/List/Row0", {0.0f, 120.0f}, 2));
    float atRelease = Offset().y;  // the frame after the release already carried it on
    EXPECT_LT(atRelease, -120.0f);
    Settle();
    EXPECT_LT(Offset().y, atRelease - 1.0f);
    EXPECT_EQ(m_View->Momentum(), eng::Vector3(0.0f));
    EXPECT_EQ(m_Stops, 1);
    // Further frames at rest must not report the stop again.
    eng::testing::RunFrames(5);
    EXPECT_EQ(m_Stops, 1);
}

TEST_F(GuiScrollViewTest, MovementAxisIgnoresTheOtherDirection) {
    MakeList(6, eng::GuiScrollView::Movement::Horizontal);
    m_View->SetMomentumAmount(0.0f);
    // Six rows of 100 in a view 300 wide leave 300 of travel, so 150 to the left stays in range
    // and gives an x offset of +150. The 80 upwards is dropped.
    ASSERT_TRUE(eng::testing::DragWidget("Panel/List/Row0", {-150.0f, 80.0f}, 5));
    Settle();
    EXPECT_NEAR(Offset().x, 150.0f, 0.5f);
    EXPECT_FLOAT_EQ(Offset().y, 0.0f);
}

TEST_F(GuiScrollViewTest, ResetAndDragAmountPlaceTheViewAndTheScrollBar) {
    MakeList(4);
    // The bar hangs under the outer panel, not the list, so it does not scroll with the content.
    auto* bar = Widget("Bar", &m_Panel->Owner(), 200, 0, 10, 200, 0, false)
                    ->Owner()
                    .AddComponent<eng::GuiProgressBar>();
    m_View->SetVerticalScrollBar(bar);
    // An amount of 1 is the far end: 400 of content less 200 of view gives an offset of -200. The
    // bar follows without a frame being run, and half its range gives -100.
    m_View->SetDragAmount(0.0f, 1.0f, true);
    EXPECT_NEAR(Offset().y, -200.0f, 0.01f);
    EXPECT_NEAR(bar->Value(), 1.0f, 1e-4f);
    bar->SetValue(0.5f);  // moving the bar moves the content
    EXPECT_NEAR(Offset().y, -100.0f, 0.01f);
    EXPECT_NEAR(m_ListObject->LocalPosition().y, 100.0f, 0.01f);
    m_View->ResetPosition();
    EXPECT_NEAR(Offset().y, 0.0f, 0.01f);
    EXPECT_NEAR(m_ListObject->LocalPosition().y, 0.0f, 0.01f);
    EXPECT_NEAR(bar->Value(), 0.0f, 1e-4f);
    EXPECT_NE(eng::GuiDump::Tree(*m_ListObject).find("[scrollview] movement=vertical offset=0.0,0.0"),
              std::string::npos);
}

// A scroll view without a panel has no view to place its content in: resetting it again and again (a list
// refilled) leaves the content where it is.
TEST_F(GuiScrollViewTest, ResetWithoutAPanelLeavesTheContentInPlace) {
    eng::SceneObject* view = Object("Bare", &m_Panel->Owner());
    auto* scroll = view->AddComponent<eng::GuiScrollView>();
    for (int i = 0; i < 3; ++i) {
        Widget("Row" + std::to_string(i), view, 0.0f, 50.0f - 100.0f * static_cast<float>(i), 300, 100);
    }
    eng::testing::RunFrames(1);
    const eng::Vector3 before = view->LocalPosition();
    // Repeated calls would add up even a small shift per call, and the comparison below is exact.
    for (int i = 0; i < 3; ++i) {
        scroll->ResetPosition();
        scroll->SetDragAmount(0.0f, 1.0f, true);
    }
    EXPECT_EQ(view->LocalPosition(), before);
}

}  // namespace
