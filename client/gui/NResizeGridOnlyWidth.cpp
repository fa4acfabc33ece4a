/*
 * Splits the frame's width evenly among the columns and hands the new cell size to ApplyCells.
 * AddTo wires a fit by hand, and later frame changes arrive through OnChangeWidget.
 */
#include "client/gui/NResizeGridOnlyWidth.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiWidget.h"

NResizeGridOnlyWidth* NResizeGridOnlyWidth::AddTo(eng::GuiGrid& grid, int frameWidth, int frameHeight,
                                                  int columns) {
    eng::SceneObject& object = grid.Owner();
    auto* frame = object.AddComponent<eng::GuiWidget>();
    frame->SetDimensions(frameWidth, frameHeight);
    auto* fit = object.AddComponent<NResizeGridOnlyWidth>();
    fit->m_uiGrid = eng::Ref<eng::GuiGrid>(&grid);
    fit->m_Widget = eng::Ref<eng::GuiWidget>(frame);
    fit->maxOfColums = columns;
    return fit;
}

void NResizeGridOnlyWidth::OnChangeWidget() {
    eng::GuiGrid* grid = m_uiGrid.Get();
    if (!grid || !m_Widget) {
        return;
    }
    const int width = m_Widget->Width();
    if (!TakeCount(*grid, width, itemWidth, grid->CellWidth())) {
        return;
    }
    const int cellWidth = width / numOfColumns;
    int cellHeight = static_cast<int>(grid->CellHeight());
    if (grid->Pivot() == eng::GuiPivot::TopLeft) {
        // With a width of 960 and a designed cell of 300 by 200, 3 columns become 320 wide, and
        // the height follows to 320 - 300 + 200 = 220. Without a recorded designed width the
        // grid's current height stays.
        if (itemWidth >= 1) {
            // The cells keep their designed height-minus-width difference.
            cellHeight = cellWidth - itemWidth + itemHeight;
        }
        eng::SceneObject& object = grid->Owner();
        const eng::Vector3 position = object.LocalPosition();
        // Moves the grid so that its first cell's centre lies half a cell inside the frame's left
        // edge: 160 - 480 = -320 for that example. Height and depth keep their values.
        object.SetLocalPosition({static_cast<float>(cellWidth / 2 - width / 2), position.y, position.z});
    }
    ApplyCells(*grid, cellWidth, cellHeight);
}
