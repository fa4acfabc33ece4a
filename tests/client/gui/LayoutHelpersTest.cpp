/*
 * Checks the arithmetic of several layout helpers: grids whose cells stretch to a frame, a grid
 * that winds back and forth, and a sign-in button sized from its parts. Some tests build a small
 * grid and resize its frame after one frame has run, so that the helper reacts by itself. Others
 * make a real screen from its template and call the fit directly, which also proves that the
 * template wired up the grid and the frame.
 */
#include "client/gui/NGoogleBtn.h"
#include "client/gui/NResizeGridOnlyHeight.h"
#include "client/gui/NResizeGridOnlyWidth.h"
#include "client/items/books/NGameBooksRootGuiVer2.h"
#include "client/items/books/NGameSpecialBooksRootGui.h"
#include "client/items/screens/NItemManager.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "client/gui/NUIGridZ.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Screen.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

class LayoutHelpersTest : public testsupport::ClientTest {
protected:
    // A grid of designed 300 x 400 cells with three items, wrapping at one per line.
    eng::GuiGrid* MakeGrid() {
        eng::SceneObject* object = eng::SceneObject::Create("Grid");
        auto* grid = object->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(300.0f);
        grid->SetCellHeight(400.0f);
        grid->SetMaxPerLine(1);
        for (int i = 0; i < 3; ++i) {
            eng::SceneObject::Create("Item", object)->AddComponent<eng::GuiWidget>();
        }
        return grid;
    }
};

// Whole cells that fit set the columns: 1280 / 300 gives 4, each 1280 / 4 = 320 wide. The height
// grows by the same 20, to 420, and the grid starts half a cell inside the frame's left edge, 160
// - 640 = -480. A fixed count of 3 in 1000 gives 333, and half of that is cut to 166, so x = 166 -
// 500 = -334. A frame of 200 holds no cell, so nothing changes and no callback runs.
TEST_F(LayoutHelpersTest, WidthFitStretchesCellsToTheFrame) {
    struct Case {
        int frame;
        int fixed;
        int columns;
        int cellWidth;
        int cellHeight;
        float gridX;
    };
    for (const Case& c : {Case{1280, 0, 4, 320, 420, -480.0f}, Case{1000, 3, 3, 333, 433, -334.0f},
                          Case{200, 0, 0, 300, 400, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.frame) + " fixed " + std::to_string(c.fixed));
        eng::GuiGrid* grid = MakeGrid();
        auto* frame = eng::SceneObject::Create("Frame")->AddComponent<eng::GuiWidget>();
        auto* fit = grid->Owner().AddComponent<NResizeGridOnlyWidth>();
        fit->m_uiGrid = grid;
        fit->m_Widget = frame;
        fit->maxOfColums = c.fixed;
        int changes = 0;
        fit->onChange.emplace_back([&changes] { ++changes; });
        // The fit gets its first frame before the size changes, so that the resize below is what
        // it reacts to; the callback count of 1 covers that resize alone.
        eng::testing::RunFrames(1);
        frame->SetDimensions(c.frame, 100);
        EXPECT_EQ(fit->numOfColumns, c.columns);
        EXPECT_EQ(static_cast<int>(grid->CellWidth()), c.cellWidth);
        EXPECT_EQ(static_cast<int>(grid->CellHeight()), c.cellHeight);
        EXPECT_FLOAT_EQ(grid->Owner().LocalPosition().x, c.gridX);
        EXPECT_EQ(changes, c.columns > 0 ? 1 : 0);
        if (c.columns > 0) {
            EXPECT_EQ(grid->MaxPerLine(), c.columns);
            // The items are stretched along with the cells: the third one takes the new cell width
            // too.
            EXPECT_EQ(grid->Owner().GetChild(2)->GetComponent<eng::GuiWidget>()->Width(), c.cellWidth);
            EXPECT_EQ(fit->m_childList.size(), 3u);
        }
    }
}

TEST_F(LayoutHelpersTest, HeightFitStretchesRowsAndKeepsTheWidth) {
    eng::GuiGrid* grid = MakeGrid();
    auto* frame = eng::SceneObject::Create("Frame")->AddComponent<eng::GuiWidget>();
    auto* fit = grid->Owner().AddComponent<NResizeGridOnlyHeight>();
    fit->m_uiGrid = grid;
    fit->m_Widget = frame;
    eng::testing::RunFrames(1);
    frame->SetDimensions(100, 900);
    // Here the count is of rows: 900 / 400 gives 2, each 450 high. The grid starts half a cell
    // from the frame's edge, at 225 - 450 = -225, and unlike the width fit the other side of the
    // cell stays at 300.
    EXPECT_EQ(fit->numOfColumns, 2);
    EXPECT_FLOAT_EQ(grid->CellWidth(), 300.0f);
    EXPECT_FLOAT_EQ(grid->CellHeight(), 450.0f);
    EXPECT_FLOAT_EQ(grid->Owner().LocalPosition().y, 225.0f - 450.0f);
}

// The width fits the screens' templates build find their grid and frame, so that the fit lays the grid out.
// The item screen's category tabs: with two categories locked, the four tabs left share the row's width in
// place of the six, and keep their height and the row its place.
TEST_F(LayoutHelpersTest, TheItemScreensTabsWidenIntoTheRowOfTheLockedOnes) {
    eng::World::BuildScope unwoken;
    eng::SceneObject* made = NObjectTemplate::Find(NItemManager::kRootGuiPath)->Instantiate();
    auto* screen = made->GetComponent<NSceneItemRootGui>();
    NResizeGridOnlyWidth* fit = screen->m_ResizeGridOnlyWidth.Get();
    ASSERT_NE(fit, nullptr);
    using C = NSceneItemRootGui::CategoryItem;
    screen->GetCategoryTab(static_cast<int>(C::Potential))->SetActive(false);
    screen->GetCategoryTab(static_cast<int>(C::Charm))->SetActive(false);
    // The fit does not count the hidden tabs out by itself here; it is told how many share the row
    // before the layout is asked for.
    fit->maxOfColums = NSceneItemRootGui::kCategoryCount - 2;
    fit->OnChangeWidget();
    eng::SceneObject& row = fit->Owner();
    EXPECT_FLOAT_EQ(row.LocalPosition().x, -360.0f);
    float x = 0.0f;
    for (int i = 0; i < row.ChildCount(); ++i) {
        eng::SceneObject* tab = row.GetChild(i);
        // A locked tab must take no room, so the expected x moves on only for active tabs: 0, 195,
        // 390, 585.
        if (!tab->ActiveSelf()) {
            continue;
        }
        SCOPED_TRACE(tab->Name());
        EXPECT_FLOAT_EQ(tab->LocalPosition().x, x);
        EXPECT_EQ(tab->GetComponent<eng::GuiWidget>()->Width(), 195);
        EXPECT_EQ(tab->GetComponent<eng::GuiWidget>()->Height(), 60);
        x += 195.0f;
    }
    // Guards the loop above, which would also pass with no active tab at all: the sum is right
    // only if exactly four were checked.
    EXPECT_FLOAT_EQ(x, 4 * 195.0f);
    eng::World::DestroyImmediate(made);
}

// The books' card grids: six cards across the 800-wide frame, stretched to fill it, the grid centred.
TEST_F(LayoutHelpersTest, TheBooksCardGridsFillTheirFrameCentred) {
    for (const char* path : {NGameBooksRootGuiVer2::kPath, NGameSpecialBooksRootGui::kPath}) {
        SCOPED_TRACE(path);
        eng::World::BuildScope unwoken;
        eng::SceneObject* made = NObjectTemplate::Find(path)->Instantiate();
        const auto fits = made->GetComponentsInChildren<NResizeGridOnlyWidth>(true);
        ASSERT_EQ(fits.size(), 1u);
        NResizeGridOnlyWidth* fit = fits.front();
        fit->OnChangeWidget();
        const eng::GuiGrid* grid = fit->m_uiGrid.Get();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(fit->numOfColumns, 6);
        EXPECT_EQ(grid->MaxPerLine(), 6);
        // 800 / 6 is cut to 133, and half a cell to 66, so the first card is centred 66 in from
        // the frame's left edge at -400.
        EXPECT_FLOAT_EQ(grid->CellWidth(), 133.0f);
        EXPECT_FLOAT_EQ(grid->Owner().LocalPosition().x, 66.0f - 400.0f);
        eng::World::DestroyImmediate(made);
    }
}

// Even rows run left to right and odd rows back again, so item 3 stands right below item 2. For
// item 4 the row is 4 / 3 = 1 and the column 2 - 4 % 3 = 1. Rows go down, which makes y negative.
TEST_F(LayoutHelpersTest, ZigZagGridWindsAcrossRows) {
    eng::SceneObject* object = eng::SceneObject::Create("Path");
    auto* grid = object->AddComponent<NUIGridZ>();
    grid->SetCellWidth(10.0f);
    grid->SetCellHeight(20.0f);
    grid->SetMaxPerLine(3);
    for (int i = 0; i < 7; ++i) {
        eng::SceneObject::Create("Stage" + std::to_string(i), object);
    }
    grid->Reposition();
    const int columns[] = {0, 1, 2, 2, 1, 0, 0};
    const int rows[] = {0, 0, 0, 1, 1, 1, 2};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(object->GetChild(i)->LocalPosition(),
                  eng::Vector3(columns[i] * 10.0f, -(rows[i] * 20.0f), 0.0f));
    }
    // A limit of 0 means no wrapping: all items share one row, and item 6 stands at 6 * 10 = 60.
    grid->SetMaxPerLine(0);
    grid->Reposition();
    EXPECT_EQ(object->GetChild(6)->LocalPosition(), eng::Vector3(60.0f, 0.0f, 0.0f));
}

// The sign-in button: a square icon as tall as the frame at the frame's corner, the label after it at half the
// icon's height, and the frame as wide as both plus a margin of 23 % of the icon.
TEST_F(LayoutHelpersTest, TheSignInButtonLaysOutItsIconLabelAndFrame) {
    eng::SceneObject* group = eng::SceneObject::Create("Group");
    eng::SceneObject* frameObject = eng::SceneObject::Create("Btn", group);
    frameObject->SetLocalPosition({-200.0f, -150.0f, 0.0f});
    auto* frame = frameObject->AddComponent<eng::GuiSprite>();
    frame->SetDimensions(160, 61);
    auto* button = frameObject->AddComponent<eng::GuiButton>();
    auto* icon = eng::SceneObject::Create("Icon", group)->AddComponent<eng::GuiSprite>();
    auto* label = eng::SceneObject::Create("Label", frameObject)->AddComponent<eng::GuiLabel>();
    label->SetDimensions(150, 40);
    auto* layout = group->AddComponent<NGoogleBtn>();
    layout->m_GoogleIcon = eng::Ref<eng::GuiSprite>(icon);
    layout->m_Btn = eng::Ref<eng::GuiSprite>(frame);
    layout->m_label = eng::Ref<eng::GuiLabel>(label);
    eng::testing::RunFrames(1);

    EXPECT_EQ(icon->Width(), 61);
    EXPECT_EQ(icon->Height(), 61);
    EXPECT_EQ(icon->Owner().LocalPosition().x, -200.0f);  // a sibling of the frame, at the frame's corner
    EXPECT_EQ(label->Owner().LocalPosition().x, 61.0f);   // a child of the frame, after the icon
    EXPECT_EQ(label->Owner().LocalPosition().y, -30.0f);  // half of 61, truncated
    // The margin is 23 % of 61, 14.03, cut to 14, which makes the frame 225 wide in place of the
    // 160 it started with.
    EXPECT_EQ(frame->Width(), 61 + 150 + 14);

    // The layout was given only the two sprites and the label, yet this call reaches the button
    // component on the frame's object.
    layout->SetEnable(false);
    EXPECT_FALSE(button->IsEnabled());
    layout->SetText("Sign in");
    EXPECT_EQ(label->Text(), "Sign in");
    layout->m_GoogleIcon = {};
    frame->SetWidth(10);
    eng::testing::RunFrames(1);
    EXPECT_EQ(frame->Width(), 10);  // nothing is laid out without its icon

    // Density-independent units are based on 160 dots per inch, so at 320 each one covers two
    // pixels. The screen's value is shared state and is set to 160 again below, so later tests do
    // not run at the doubled density.
    eng::Screen::SetDpi(320.0f);
    EXPECT_FLOAT_EQ(NGoogleBtn::DpToPx(10.0f), 20.0f);
    EXPECT_FLOAT_EQ(NGoogleBtn::PxToDp(20.0f), 10.0f);
    eng::Screen::SetDpi(160.0f);
}

}  // namespace
