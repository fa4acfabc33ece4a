/*
 * Builds a vertically scrolling product list on a given object and resets its position once the
 * base class has started. AddTo adds the grid, the clipping panel and the scroll view first, then
 * connects the grid, the view and the slot template to the frame.
 */
#include "client/shop/screens/NShopProductFrameGui.h"

#include "client/shop/screens/NShopProductGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"

void NShopProductFrameGui::Start() {
    NAddScrollViewItem::Start();
    ResetPosition();
}

NShopProductFrameGui* NShopProductFrameGui::AddTo(eng::SceneObject& list) {
    auto* grid = list.AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    grid->SetCellHeight(90.0f);
    grid->SetCellWidth(900.0f);
    auto* panel = list.AddComponent<eng::GuiPanel>();
    panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    // The region is centred at y -180 and 450 high, so it spans 45 to -405: exactly five rows of
    // 90, with the first centred at 0.
    panel->SetBaseClipRegion(eng::Vector4(0.0f, -180.0f, 900.0f, 450.0f));
    auto* view = list.AddComponent<eng::GuiScrollView>();
    view->SetMovement(eng::GuiScrollView::Movement::Vertical);
    auto* frame = list.AddComponent<NShopProductFrameGui>();
    frame->mGrid = eng::Ref<eng::GuiGrid>(grid);
    frame->mScrollView = eng::Ref<eng::GuiScrollView>(view);
    frame->mChildPrefab = NObjectTemplate::Find(NShopProductGui::kPath);
    return frame;
}
