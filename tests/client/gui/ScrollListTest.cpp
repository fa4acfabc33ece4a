#include "client/gui/NAddScrollViewItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiWidget.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

constexpr const char* kScrollListRow = "bundle/gui/test/NScrollRow.prefab";
constexpr const char* kOtherRow = "bundle/gui/test/NScrollOtherRow.prefab";

// A list whose view is 400 units high over cells 100 units high.
class ScrollListTest : public testsupport::ClientTest {
protected:
    NAddScrollViewItem* m_List = nullptr;
    eng::GuiPanel* m_Panel = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        NObjectTemplate::Register(kScrollListRow, "UI", [](eng::SceneObject& root) {
            root.SetName("Row");
            auto* widget = root.AddComponent<eng::GuiWidget>();
            widget->SetDimensions(100, 100);
            eng::SceneObject::Create("Handle", &root)->AddComponent<eng::GuiDragScrollView>();
        });
        NObjectTemplate::Register(kOtherRow, "UI", [](eng::SceneObject& root) { root.SetName("Other"); });
        eng::SceneObject* view = eng::SceneObject::Create("View");
        m_Panel = view->AddComponent<eng::GuiPanel>();
        m_Panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
        m_Panel->SetBaseClipRegion({0.0f, 0.0f, 100.0f, 400.0f});
        m_Panel->SetClipSoftness({0.0f, 0.0f});
        auto* scroll = view->AddComponent<eng::GuiScrollView>();
        eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", view);
        auto* grid = gridObject->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(100.0f);
        grid->SetCellHeight(100.0f);
        grid->SetMaxPerLine(1);
        grid->SetPivot(eng::GuiPivot::Center);
        m_List = eng::SceneObject::Create("List")->AddComponent<NAddScrollViewItem>();
        m_List->mChildPrefab = NObjectTemplate::Find(kScrollListRow);
        m_List->mGrid = grid;
        m_List->mScrollView = scroll;
    }

    eng::SceneObject* Rows() const { return &m_List->mGrid->Owner(); }
};

TEST_F(ScrollListTest, RowsArePooledAndReused) {
    struct Case {
        int first;
        int second;
        int children;
        int active;
    };
    for (const Case& c : {Case{3, 2, 3, 2}, Case{2, 4, 4, 4}, Case{0, 1, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        m_List->ClearScrollView();
        for (int i = 0; i < c.first; ++i) {
            ASSERT_NE(m_List->AddItemSelf(), nullptr);
        }
        m_List->UnActiveChild();
        EXPECT_EQ(m_List->GetActiveChildCnt(), 0);
        for (int i = 0; i < c.second; ++i) {
            EXPECT_NE(m_List->AddItemSelf<eng::GuiWidget>(), nullptr);
        }
        EXPECT_EQ(Rows()->ChildCount(), c.children);
        EXPECT_EQ(m_List->GetActiveChildCnt(), c.active);
        EXPECT_NE(m_List->GetItemAt<eng::GuiWidget>(c.children - 1), nullptr);
        EXPECT_EQ(m_List->GetItemAt<eng::GuiWidget>(c.children), nullptr);
        EXPECT_EQ(m_List->GetItemAt<eng::GuiWidget>(-1), nullptr);
    }
}

TEST_F(ScrollListTest, PooledRowsAreReusedWhateverTheirTemplateAndDragThisList) {
    m_List->AddItemSelf();
    m_List->UnActiveChild();
    eng::SceneObject* row = m_List->AddItem(NObjectTemplate::Find(kOtherRow), false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name(), "Row");
    EXPECT_EQ(row->GetComponentInChildren<eng::GuiDragScrollView>()->ScrollView(), m_List->mScrollView.Get());

    EXPECT_EQ(m_List->AddItem(std::string()), nullptr);
    EXPECT_EQ(m_List->AddItem(std::optional<NObjectTemplate>(), true), nullptr);
    m_List->mGrid = nullptr;
    EXPECT_EQ(m_List->AddItemSelf(), nullptr);
    EXPECT_EQ(m_List->GetActiveChildCnt(), 0);
}

TEST_F(ScrollListTest, ClearedListMakesFreshRowsInTheSameFrame) {
    eng::SceneObject* old = m_List->AddItemSelf();
    old->SetActive(false);
    m_List->ClearScrollView();
    eng::SceneObject* fresh = m_List->AddItemSelf();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(Rows()->ChildCount(), 1);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Rows()->ChildCount(), 1);
}

TEST_F(ScrollListTest, RePositionLaysOutNowAndOnRequestAgain) {
    int layouts = 0;
    m_List->mGrid->onReposition.emplace_back([&layouts] { ++layouts; });
    eng::testing::RunFrames(1);
    layouts = 0;
    m_List->RePosition(false);
    eng::testing::RunFrames(1);
    EXPECT_EQ(layouts, 1);
    layouts = 0;
    m_List->RePosition(true);
    eng::testing::RunFrames(1);
    EXPECT_EQ(layouts, 2);
}

TEST_F(ScrollListTest, JumpBringsLaterRowsToTheOriginAndKeepsLeadingRows) {
    for (int i = 0; i < 8; ++i) {
        m_List->AddItemSelf();
    }
    m_List->ResetPosition();
    eng::SceneObject& view = m_Panel->Owner();
    struct Case {
        int row;
        bool jumps;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.row);
        m_List->ResetPosition();
        const eng::Vector3 before = view.LocalPosition();
        eng::SceneObject* target = Rows()->GetChild(c.row);
        m_List->UpdateCOC(target);
        if (!c.jumps) {
            EXPECT_EQ(view.LocalPosition(), before);
            continue;
        }
        EXPECT_NE(view.LocalPosition(), before);
        EXPECT_EQ(view.LocalPosition().x, before.x);
        // The clip area stays where it was on screen while the content moves under it.
        EXPECT_FLOAT_EQ(m_Panel->ClipOffset().y, -(view.LocalPosition().y));
        EXPECT_EQ(m_List->mScrollView->ConstrainOffset(), eng::Vector3(0.0f));
    }
    const eng::Vector3 before = view.LocalPosition();
    m_List->UpdateCOC(eng::SceneObject::Create("Stranger"));
    EXPECT_EQ(view.LocalPosition(), before);
}

}  // namespace
