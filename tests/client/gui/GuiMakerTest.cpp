/*
 * Checks how GUI children are made from registered templates and where they are parented, and how
 * a widget that anchors once behaves next to a listener on the same object. The fixture registers
 * one small cell template, which the maker and the grid tests reach by its path. The maker test
 * adds its possible parents one after another, so the order of its steps is part of what it
 * proves.
 */
#include "client/gui/NManagerBase.h"
#include "client/gui/NAnchorFrame.h"
#include "client/gui/NAnchorReset.h"
#include "client/gui/NGrid.h"
#include "client/gui/NGuiMaker.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiWidget.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

constexpr const char* kCellPath = "test/Cell";

class GuiMakerTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Runs for each object made from the template, so every cell carries a 50 x 50 widget.
        NObjectTemplate::Register(kCellPath, "", [](eng::SceneObject& object) {
            object.AddComponent<eng::GuiWidget>()->SetDimensions(50, 50);
        });
    }
};

// Hears the anchor updates of the widget on its object.
class CountingFrame : public NAnchorFrame {
    ENG_CLASS(CountingFrame, NAnchorFrame)
public:
    int m_Heard = 0;
    // Only counts; the base class's handling is not called, so the frame itself changes nothing in
    // the anchor test.
    void OnAnchor(eng::GuiWidget& /*widget*/) override { ++m_Heard; }
};

}  // namespace

// The unnamed namespace is closed before this macro and opened again after it, which puts the
// macro at global scope. CountingFrame can still be named here because an unnamed namespace's
// members are visible in the scope around it.
ENG_OPERATIONS(CountingFrame)

namespace {

TEST_F(GuiMakerTest, AddChildFallsBackToTheManagersCameraThenToTheUiCameraObject) {
    std::optional<NObjectTemplate> cell = NObjectTemplate::Find(kCellPath);
    // An empty optional would make the null result for the missing camera pass for the wrong
    // reason, so the template has to be found first.
    ASSERT_TRUE(cell);
    // Neither a template nor a camera: nothing.
    EXPECT_EQ(NGuiMaker::AddChild(std::nullopt, nullptr), nullptr);
    EXPECT_EQ(NGuiMaker::AddChild(cell, nullptr), nullptr);
    EXPECT_EQ(NGuiMaker::AddChildByPath("", nullptr, GameLoad::CachingType::Mortality_LoadStep), nullptr);

    eng::SceneObject* named = eng::SceneObject::Create("UI Camera");
    eng::SceneObject* made = NGuiMaker::AddChild(cell, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), named);

    NManagerBase* manager = eng::SceneObject::Create("Manager")->AddComponent<NManagerBase>();
    // The object named "UI Camera" still exists at this point, so the next child shows that the
    // manager's camera comes first and the name is only the fallback.
    manager->m_UiCam = eng::SceneObject::Create("Screen Camera");
    eng::SceneObject* made2 = NGuiMaker::AddChild(cell, nullptr);
    ASSERT_NE(made2, nullptr);
    EXPECT_EQ(made2->Parent(), manager->m_UiCam.Get());
    EXPECT_NE(made2->Parent(), named);

    eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
    eng::SceneObject* parent = eng::SceneObject::Create("Parent");
    eng::SceneObject* byPath =
        NGuiMaker::AddChildByPath(kCellPath, parent, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byPath->Parent(), parent);
    // A valid parent does not help an unknown path: the result is null, as it is for the empty
    // path above.
    EXPECT_EQ(NGuiMaker::AddChildByPath("test/Missing", parent, GameLoad::CachingType::Mortality_LoadStep),
              nullptr);
}

TEST_F(GuiMakerTest, GridAddsChildrenFromItsTemplate) {
    auto* grid = eng::SceneObject::Create("Grid")->AddComponent<NGrid>();
    grid->SetCellWidth(60.0f);
    // The grid has no template path yet, so there is nothing to add and the call returns null.
    EXPECT_EQ(grid->AddChild(), nullptr);
    grid->m_Prefab = kCellPath;
    eng::SceneObject* first = grid->AddChild();
    eng::SceneObject* second = grid->AddChild();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Positions are read after a frame, which gives the grid its chance to lay out; the two cells
    // then stand one cell width of 60 apart.
    eng::testing::RunFrames(1);
    EXPECT_EQ(grid->Owner().ChildCount(), 2);
    EXPECT_FLOAT_EQ(second->LocalPosition().x - first->LocalPosition().x, 60.0f);
    EXPECT_EQ(grid->GetChildRect(), eng::Vector2(0.0f));
}

TEST_F(GuiMakerTest, AnchorResetPlacesOnceAndTheFrameHearsEveryUpdate) {
    eng::SceneObject* target = eng::SceneObject::Create("Target");
    target->AddComponent<eng::GuiWidget>()->SetDimensions(200, 100);
    eng::SceneObject* object = eng::SceneObject::Create("Reset");
    auto* widget = object->AddComponent<NAnchorReset>();
    auto* frame = object->AddComponent<CountingFrame>();
    // The offsets pull each side in by 10, so the width is 200 - 10 - 10 = 180. They are
    // symmetric, which keeps the widget centred on the target at x = 0.
    widget->SetAnchor(target, 10.0f, 10.0f, -10.0f, -10.0f);
    widget->UpdateAnchors();
    EXPECT_EQ(widget->Width(), 180);
    EXPECT_FALSE(widget->IsAnchored());
    // A later move of the target no longer moves it.
    target->SetLocalPosition({300.0f, 0.0f, 0.0f});
    widget->UpdateAnchors();
    EXPECT_NEAR(object->LocalPosition().x, 0.0f, 1e-4f);
    // Both explicit updates are heard, including the second one, which no longer moved the widget.
    // No frame runs in this test, so nothing else adds to the count.
    EXPECT_EQ(frame->m_Heard, 2);
}

}  // namespace
