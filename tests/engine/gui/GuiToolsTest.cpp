/*
 * Checks the GUI helpers that instantiate templates, restack panels and widgets, and measure
 * widget bounds, using objects hung under the fixture's panel. The stacking test compares the
 * returned raise with the depths it leaves behind. The bounds test works out the same box a second
 * way, corner by corner in CornersBounds, and asks the helper to agree within a small tolerance.
 * Fixed limits then back up that comparison, so an error shared by both calculations would still
 * have to pass them.
 */
#include "GuiFixture.h"
#include "engine/core/Templates.h"
#include "engine/gui/GuiTools.h"

using namespace guitest;

namespace {

using GuiToolsTest = GuiTest;

// The template root has a non-zero position and a scale of 2, so the zero position and unit scale
// read back can only come from AddChild resetting the pose. The label below the root shows that
// the layer reaches children too, and an unregistered path gives null.
TEST_F(GuiToolsTest, AddChildBuildsOnTheParentsLayerWithTheKitsPose) {
    eng::Templates::Register("Resources/UI/Row", [](eng::SceneObject& root) {
        root.SetLocalPosition({5.0f, 6.0f, 7.0f});
        root.SetLocalScale({2.0f, 2.0f, 2.0f});
        eng::SceneObject::Create("Label", &root);
    });
    eng::SceneObject* first = Object("First", &m_Panel->Owner());
    eng::SceneObject* row = eng::GuiTools::AddChild(&m_Panel->Owner(), "Resources/UI/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Parent(), &m_Panel->Owner());
    EXPECT_EQ(row->SiblingIndex(), first->SiblingIndex() + 1);
    EXPECT_EQ(row->Layer(), kGuiLayer);
    EXPECT_EQ(row->FindChild("Label")->Layer(), kGuiLayer);
    EXPECT_EQ(row->LocalPosition(), eng::Vector3(0.0f));
    EXPECT_EQ(row->LocalScale(), eng::Vector3(1.0f));
    EXPECT_EQ(eng::GuiTools::AddChild(&m_Panel->Owner(), "Resources/UI/Missing"), nullptr);
    EXPECT_EQ(eng::GuiTools::FindInParents<eng::GuiPanel>(row->FindChild("Label")), m_Panel);
}

// The raise is the highest depth outside the subtree, less the subtree's lowest, plus one: 7 - 2 +
// 1 = 6. Adding the same amount to both panels turns 2 and 3 into 8 and 9, which keeps their order
// among themselves.
TEST_F(GuiToolsTest, BringForwardRaisesPanelsOrElseWidgetsAboveTheRest) {
    auto* other = Object("Other", &m_Panel->Owner())->AddComponent<eng::GuiPanel>();
    other->SetDepth(7);
    eng::SceneObject* tip = Object("Tip", &m_Panel->Owner());
    auto* tipPanel = tip->AddComponent<eng::GuiPanel>();
    tipPanel->SetDepth(2);
    auto* inner = Object("Inner", tip)->AddComponent<eng::GuiPanel>();
    inner->SetDepth(3);
    EXPECT_EQ(eng::GuiTools::BringForward(*tip), 6);
    EXPECT_EQ(tipPanel->Depth(), 8);
    EXPECT_EQ(inner->Depth(), 9);
    EXPECT_EQ(eng::GuiTools::BringForward(*tip), 0);  // already in front

    // This object has no panel of its own, so its widget depth is raised instead: 6 - 4 + 1 = 3,
    // and 4 becomes 7.
    auto* low = Widget("Low", &m_Panel->Owner(), 0, 0, 10, 10, 4);
    Widget("High", &m_Panel->Owner(), 0, 0, 10, 10, 6);
    EXPECT_EQ(eng::GuiTools::BringForward(low->Owner()), 3);
    EXPECT_EQ(low->Depth(), 7);
}

// The bounds as the world corners give them, each widget apart: what the measuring walk must equal on every
// branch (moved-only objects, a scaled and a rotated one, hidden objects and switched-off widgets).
eng::Bounds CornersBounds(const eng::SceneObject& relativeTo, const eng::SceneObject& content,
                          bool includeInactive) {
    // False until the first corner has seeded both limits. Without it the zero start values would
    // pull the origin into the box of content that lies away from it.
    bool any = false;
    eng::Vector3 min{0.0f};
    eng::Vector3 max{0.0f};
    for (eng::GuiWidget* widget : content.GetComponentsInChildren<eng::GuiWidget>(includeInactive)) {
        if (!includeInactive && !widget->IsActiveAndEnabled()) {
            continue;
        }
        for (const eng::Vector3& corner : widget->WorldCorners()) {
            // Corners are converted before the minimum and maximum are taken, because a box fitted
            // in world space and then turned would be larger than the widgets need.
            const eng::Vector3 local = relativeTo.InverseTransformPoint(corner);
            min = any ? glm::min(min, local) : local;
            max = any ? glm::max(max, local) : local;
            any = true;
        }
    }
    return eng::Bounds::FromMinMax(min, max);
}

TEST_F(GuiToolsTest, RelativeBoundsAreThoseOfTheActiveWidgetsCorners) {
    eng::SceneObject* list = Object("List", &m_Panel->Owner());
    list->SetLocalPosition({10.0f, 20.0f, 0.0f});
    eng::GuiWidget* row = Widget("Row", list, 0.0f, 50.0f, 300, 100);
    Widget("Icon", &row->Owner(), 200.0f, 0.0f, 50, 50);
    // Position and scale add up through the parents. In the list's space the badge's centre is x =
    // -150 + 2 * 5 = -140 and y = 50 - 80 + 3 * 5 = -15, and its 20 x 10 size grows to 40 x 30.
    eng::SceneObject* scaled = Object("Scaled", &row->Owner());
    scaled->SetLocalPosition({-150.0f, -80.0f, 0.0f});
    scaled->SetLocalScale({2.0f, 3.0f, 1.0f});
    Widget("Badge", scaled, 5.0f, 5.0f, 20, 10);
    eng::SceneObject* turned = Object("Turned", list);
    turned->SetLocalPosition({0.0f, -300.0f, 0.0f});
    turned->SetLocalRotation(eng::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    Widget("Plate", Object("Inside", turned), 40.0f, 0.0f, 120, 40);
    eng::GuiWidget* hidden = Widget("Hidden", list, 900.0f, 900.0f, 10, 10);
    hidden->Owner().SetActive(false);
    eng::GuiWidget* off = Widget("Off", list, -900.0f, -900.0f, 10, 10);
    off->SetEnabled(false);
    eng::SceneObject* frame = Object("Frame", &m_Panel->Owner());
    frame->SetLocalPosition({-40.0f, 7.0f, 0.0f});
    frame->SetLocalRotation(eng::Quaternion::Euler(0.0f, 0.0f, -15.0f));
    frame->SetLocalScale({0.5f, 0.5f, 1.0f});
    eng::testing::RunFrames(1);

    struct Case {
        const char* name;
        const eng::SceneObject* relativeTo;
        bool includeInactive;
    };
    for (const Case& c : {Case{"in its own space", list, false}, Case{"hidden ones too", list, true},
                          Case{"in a turned and scaled frame", frame, false},
                          Case{"in the panel's space, hidden ones too", &m_Panel->Owner(), true}}) {
        SCOPED_TRACE(c.name);
        const eng::Bounds want = CornersBounds(*c.relativeTo, *list, c.includeInactive);
        const eng::Bounds got = eng::GuiTools::CalculateRelativeWidgetBounds(*c.relativeTo, *list, c.includeInactive);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(got.Min()[axis], want.Min()[axis], 1e-3f) << "axis " << axis;
            EXPECT_NEAR(got.Max()[axis], want.Max()[axis], 1e-3f) << "axis " << axis;
        }
    }
    // The hidden and the switched-off widget lie far outside the rest: they count only when asked for.
    EXPECT_LT(eng::GuiTools::CalculateRelativeWidgetBounds(*list, *list).Max().x, 400.0f);
    // The hidden widget is 10 wide and centred at 900, so its right edge is at 905; the
    // switched-off one reaches -905 on the other side.
    EXPECT_GT(eng::GuiTools::CalculateRelativeWidgetBounds(*list, *list, true).Max().x, 900.0f);
    EXPECT_LT(eng::GuiTools::CalculateRelativeWidgetBounds(*list, *list, true).Min().x, -900.0f);
    // No widget: zero bounds at the measuring object's origin.
    const eng::Bounds empty = eng::GuiTools::CalculateRelativeWidgetBounds(*list, *Object("Empty", list));
    EXPECT_EQ(empty.Min(), eng::Vector3(0.0f));
    EXPECT_EQ(empty.Max(), eng::Vector3(0.0f));
}

}  // namespace
