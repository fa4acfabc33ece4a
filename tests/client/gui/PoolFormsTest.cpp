/*
 * Checks the ways NGuiBase reuses list rows instead of making new ones. The grid forms keep hidden
 * rows inside the grid itself and tell them by their active flag. The pool forms move rows to a
 * separate parent and switch their dragging off and on, leaving the active flag alone. The fixture
 * registers a row template with a drag component for the pool forms to copy.
 */
#include "client/gui/NGuiBase.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "tests/client/gui/PoolFixture.h"

#include <string>

namespace {

constexpr const char* kRow = "bundle/gui/test/NPoolRow.prefab";

class PoolFormsTest : public testsupport::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        NObjectTemplate::Register(
            kRow, "UI", [](eng::SceneObject& root) { root.AddComponent<eng::GuiDragScrollView>(); });
    }
};

// Taking B out also switches it on, so a second request finds no hidden row and returns null.
TEST_F(PoolFormsTest, GridFormsPoolTheGridsOwnRows) {
    eng::SceneObject* object = eng::SceneObject::Create("Grid");
    auto* grid = object->AddComponent<eng::GuiGrid>();
    Row("A", object, true);
    Row("B", object, false);
    Row("C", object, true);

    EXPECT_EQ(NGuiBase::GetUnActiveChild(grid)->Name(), "B");
    EXPECT_EQ(NGuiBase::GetUnActiveChild(grid), nullptr);
    NGuiBase::UnActiveChild(grid);
    EXPECT_EQ(Names(object), "A-B-C-");
    // C started at (5, 6, 0) with scale 2; hiding a row also puts its position and scale back to
    // neutral.
    EXPECT_EQ(object->GetChild(2)->LocalPosition(), eng::Vector3(0.0f));
    EXPECT_EQ(object->GetChild(2)->LocalScale(), eng::Vector3(1.0f));

    // The typed null keeps the calls on the grid forms.
    eng::GuiGrid* none = nullptr;
    NGuiBase::UnActiveChild(none);
    EXPECT_EQ(NGuiBase::GetUnActiveChild(none), nullptr);
}

TEST_F(PoolFormsTest, ParkedRowsStopDraggingAndDragAgainWhenTakenOut) {
    eng::SceneObject* list = eng::SceneObject::Create("List");
    eng::SceneObject* pool = eng::SceneObject::Create("Pool");
    eng::SceneObject* row = NGuiBase::AddChild(list, *NObjectTemplate::Find(kRow), false);
    ASSERT_NE(row, nullptr);
    auto* drag = row->GetComponent<eng::GuiDragScrollView>();
    ASSERT_TRUE(drag->Enabled());

    NGuiBase::UnActiveChildAll(pool, list);
    EXPECT_EQ(row->Parent(), pool);
    EXPECT_FALSE(drag->Enabled());
    EXPECT_TRUE(row->ActiveSelf());  // the row keeps its own active flag

    // Taken out again, neither moved nor activated, but dragging.
    EXPECT_EQ(NGuiBase::GetUnActiveChild<NGuiBase>(pool, std::nullopt), row);
    // The row is still a child of the pool after being taken out, so moving it into a list is left
    // to the caller.
    EXPECT_EQ(row->Parent(), pool);
    EXPECT_TRUE(drag->Enabled());

    // A row made fresh for an empty pool drags from the start and lies in the pool.
    eng::SceneObject* empty = eng::SceneObject::Create("Empty");
    eng::SceneObject* made = NGuiBase::GetUnActiveChild<NGuiBase>(empty, NObjectTemplate::Find(kRow));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), empty);
    EXPECT_TRUE(made->GetComponent<eng::GuiDragScrollView>()->Enabled());
    // With neither a pool nor a template there is no row to find or make, and the answer is null.
    EXPECT_EQ(NGuiBase::GetUnActiveChild(nullptr, std::nullopt), nullptr);
}

}  // namespace
