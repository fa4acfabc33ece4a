/*
 * Holds the parts common to the width and height fits. Start records the designed cell size and
 * subscribes to the frame widget, whose changes call the virtual OnChangeWidget; a subclass then
 * calls TakeCount, works out its cell size and finishes with ApplyCells.
 */
#include "client/gui/NResizeGrid.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiWidget.h"

void NResizeGrid::Start() {
    if (eng::GuiGrid* grid = m_uiGrid.Get()) {
        itemWidth = static_cast<int>(grid->CellWidth());
        itemHeight = static_cast<int>(grid->CellHeight());
    }
    if (m_Widget) {
        m_Widget->onChange.emplace_back([self = eng::Ref<NResizeGrid>(this)] {
            // The callback sits in the widget's list and may outlive this component, so it holds a
            // reference and tests it instead of using a bare this.
            if (self) {
                self->OnChangeWidget();
            }
        });
    }
}

void NResizeGrid::ApplyCells(eng::GuiGrid& grid, int cellWidth, int cellHeight) {
    grid.SetCellWidth(static_cast<float>(cellWidth));
    grid.SetCellHeight(static_cast<float>(cellHeight));
    m_childList.clear();
    eng::SceneObject& rows = grid.Owner();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        eng::SceneObject* child = rows.GetChild(i);
        m_childList.push_back(child);
        if (auto* widget = child->GetComponent<eng::GuiWidget>()) {
            widget->SetRect(0.0f, 0.0f, static_cast<float>(cellWidth), static_cast<float>(cellHeight));
        }
    }
    grid.Reposition();
    if (m_uiScrollView) {
        m_uiScrollView->ResetPosition();
    }
    // Iterates over a copy, so a callback may add to or remove from onChange without invalidating
    // the loop.
    for (const auto& callback : std::vector<std::function<void()>>(onChange)) {
        callback();
    }
}

bool NResizeGrid::TakeCount(eng::GuiGrid& grid, int frameSize, int designedCell, float currentCell) {
    const int designed = designedCell >= 1 ? designedCell : static_cast<int>(currentCell);
    // A frame of 640 with a designed cell of 150 gives 4, the remainder being dropped; a frame
    // smaller than one cell gives 0. The false return for 0 keeps callers from dividing by it.
    numOfColumns = maxOfColums >= 1 ? maxOfColums : (designed >= 1 ? frameSize / designed : 0);
    if (numOfColumns == 0) {
        return false;
    }
    // A grid with no per-line limit stays on a single line, so its setting is left alone.
    if (grid.MaxPerLine() >= 1) {
        grid.SetMaxPerLine(numOfColumns);
    }
    return true;
}
