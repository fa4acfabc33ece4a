/*
 * Supplies, hides, clears and scrolls the rows of a grid inside a scroll view. Rows are obtained
 * in two ways: AddItem reuses an inactive child before it creates one, while TakeRowInOrder walks
 * the children by index and HideRowsFrom then hides the rest. Taking rows does not lay them out
 * unless that is asked for, so a fill ends with one of the reposition methods.
 */
#include "client/gui/NAddScrollViewItem.h"

#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"

#include <algorithm>

eng::SceneObject* NAddScrollViewItem::AddItemSelf() {
    // Goes through the virtual two-argument overload, as the path overload does, so an override
    // there sees the rows of both.
    return AddItem(mChildPrefab, false);
}

eng::SceneObject* NAddScrollViewItem::AddItem(const std::string& prefab_path) {
    if (prefab_path.empty()) {
        return nullptr;
    }
    std::shared_ptr<const NObjectTemplate> loaded =
        AssetLoader::LoadAsset<NObjectTemplate>(prefab_path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!loaded) {
        return nullptr;
    }
    return AddItem(std::optional<NObjectTemplate>(*loaded), false);
}

eng::SceneObject* NAddScrollViewItem::AddItem(const std::optional<NObjectTemplate>& prefab,
                                              bool bAutoReposition) {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid || !prefab) {
        return nullptr;
    }
    // The pool is tried first, so the template is only instantiated when no inactive row is left;
    // a call without a template has already been refused, even if a pooled row was free.
    eng::SceneObject* row = GetUnActiveChild();
    if (!row) {
        row = NGuiBase::AddChild(&grid->Owner(), *prefab, false);
        if (!row) {
            return nullptr;
        }
    }
    row->SetActive(true);
    // Pooled and new rows alike get their drag parts pointed at this list's scroll view, so that a
    // drag begun on a row scrolls this list.
    for (eng::GuiDragScrollView* drag : row->GetComponentsInChildren<eng::GuiDragScrollView>()) {
        drag->SetScrollView(mScrollView.Get());
    }
    if (bAutoReposition) {
        grid->Reposition();
    }
    return row;
}

// The caller starts next at 0 and passes the same variable for each entry. In a grid of 3
// children, the calls with 0, 1 and 2 reuse them and the call with 3 creates a row. When null is
// returned next has not moved, so it still equals the number of rows taken. Only the upper end is
// checked, so next must not be negative.
eng::SceneObject* NAddScrollViewItem::TakeRowInOrder(int& next) {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid || !mChildPrefab) {
        return nullptr;
    }
    eng::SceneObject& rows = grid->Owner();
    eng::SceneObject* row = nullptr;
    if (next < rows.ChildCount()) {
        row = rows.GetChild(next);
        // HideRowsFrom resets the pose of a row as it hides it, so here only a row that stayed
        // active since the last fill needs the reset.
        if (row->ActiveSelf()) {
            ResetLocalPose(*row);
        }
    } else {
        row = NGuiBase::AddChild(&rows, *mChildPrefab, false);
        if (!row) {
            return nullptr;
        }
    }
    ++next;
    row->SetActive(true);
    for (eng::GuiDragScrollView* drag : row->GetComponentsInChildren<eng::GuiDragScrollView>()) {
        drag->SetScrollView(mScrollView.Get());
    }
    return row;
}

void NAddScrollViewItem::HideRowsFrom(int next) {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& rows = grid->Owner();
    // With 2 rows taken out of 5 children, next is 2 and the rows 2 to 4 are hidden. A negative
    // value is raised to 0 and hides them all.
    for (int i = std::max(next, 0); i < rows.ChildCount(); ++i) {
        eng::SceneObject* child = rows.GetChild(i);
        if (child->ActiveSelf()) {
            ResetLocalPose(*child);
            child->SetActive(false);
        }
    }
}

eng::SceneObject* NAddScrollViewItem::ChildAt(int at) const {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid || at < 0 || at >= grid->Owner().ChildCount()) {
        return nullptr;
    }
    return grid->Owner().GetChild(at);
}

int NAddScrollViewItem::GetActiveChildCnt() const {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid) {
        return 0;
    }
    int count = 0;
    eng::SceneObject& object = grid->Owner();
    for (int i = 0; i < object.ChildCount(); ++i) {
        // This is the row's own flag, so pooled rows are left out of the count, though GetItemAt
        // does count them in its positions.
        count += object.GetChild(i)->ActiveSelf() ? 1 : 0;
    }
    return count;
}

eng::SceneObject* NAddScrollViewItem::GetUnActiveChild() {
    return NGuiBase::GetUnActiveChild(mGrid.Get());
}

void NAddScrollViewItem::UnActiveChild() {
    NGuiBase::UnActiveChild(mGrid.Get());
}

void NAddScrollViewItem::ClearScrollView() {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& object = grid->Owner();
    for (int i = 0; i < object.ChildCount(); ++i) {
        // The rising index relies on Destroy leaving the child in its place for now;
        // DetachChildren empties the grid once the loop has passed over every row.
        eng::World::Destroy(object.GetChild(i));
    }
    object.DetachChildren();
}

void NAddScrollViewItem::RepositionGrid() {
    if (eng::GuiGrid* grid = mGrid.Get()) {
        grid->Reposition();
    }
}

void NAddScrollViewItem::RePosition(bool now) {
    if (eng::GuiGrid* grid = mGrid.Get()) {
        grid->SetRepositionNow(now);
        grid->Reposition();
    }
    if (eng::GuiScrollView* view = mScrollView.Get()) {
        view->UpdatePosition();
    }
}

void NAddScrollViewItem::ResetPosition() {
    if (eng::GuiGrid* grid = mGrid.Get()) {
        grid->SetRepositionNow(true);
        grid->Reposition();
    }
    if (eng::GuiScrollView* view = mScrollView.Get()) {
        // The panel reads its clip region on each use, so it needs no refresh after the move.
        view->ResetPosition();
    }
}

eng::Task NAddScrollViewItem::ResetPositionCo() {
    // The wait lets the rest of the frame's changes to the rows happen before they are laid out.
    co_await eng::EndOfFrame{};
    ResetPosition();
}

void NAddScrollViewItem::UpdateCOC(eng::SceneObject* coc_target) {
    eng::GuiGrid* grid = mGrid.Get();
    eng::GuiScrollView* view = mScrollView.Get();
    eng::GuiPanel* panel = view ? view->Panel() : nullptr;
    // The cell height is a divisor below, so a grid with no height is turned away here along with
    // the missing parts.
    if (!grid || !panel || !coc_target || grid->CellHeight() <= 0.0f) {
        return;
    }
    // A view 700 high with cells of 100 gives 3.5, cut to 3: the rows 0 to 2 are not searched, and
    // a target among them leaves the view where it is.
    const int leading = static_cast<int>(panel->ViewSize().y / grid->CellHeight() * 0.5f);
    eng::SceneObject& rows = grid->Owner();
    bool found = false;
    for (int i = leading; i < rows.ChildCount(); ++i) {
        if (rows.GetChild(i) == coc_target) {
            found = true;
            break;
        }
    }
    if (!found) {
        return;
    }
    eng::SceneObject& panelObject = panel->Owner();
    const eng::Vector3 current = panelObject.LocalPosition();
    // The row's place in panel space, negated, is the panel position that brings the row to the
    // parent's origin: a row at y -400 asks for y 400 on an unscaled panel. An axis the view
    // cannot scroll keeps its current value.
    eng::Vector3 next = -panelObject.InverseTransformPoint(coc_target->Position());
    if (!view->CanMoveHorizontally()) {
        next.x = current.x;
    }
    if (!view->CanMoveVertically()) {
        next.y = current.y;
    }
    panelObject.SetLocalPosition(next);
    const eng::Vector2 offset = panel->ClipOffset();
    // The clip offset moves against the panel by the same amount, so the visible window stays put
    // while the rows pass under it: a panel going from y 0 to 400 takes the offset from 0 to -400.
    panel->SetClipOffset({offset.x - (next.x - current.x), offset.y - (next.y - current.y)});
    // Has to come last, as it corrects the new position: a row near either end cannot be centred
    // without showing space beyond the content.
    view->RestrictWithinBounds(true, view->CanMoveHorizontally(), view->CanMoveVertically());
}

void NAddScrollViewItem::AddTemplateParts(eng::SceneObject& root, NAddScrollViewItem& list, float width,
                                          float height, float cellWidth, float cellHeight, int perLine,
                                          std::optional<NObjectTemplate> row) {
    eng::SceneObject* view = eng::SceneObject::Create("Scroll", &root);
    auto* clip = view->AddComponent<eng::GuiPanel>();
    clip->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.0f, 0.0f, width, height});
    list.mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    // A positive perLine leaves the grid's own arrangement and only sets where a line breaks; zero
    // or a negative number stacks the rows vertically instead.
    if (perLine > 0) {
        grid->SetMaxPerLine(perLine);
    } else {
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    }
    grid->SetCellWidth(cellWidth);
    grid->SetCellHeight(cellHeight);
    list.mGrid = eng::Ref<eng::GuiGrid>(grid);
    list.mChildPrefab = std::move(row);
}
