/*
 * Splits the frame's height evenly among the rows and passes the result to ApplyCells with the
 * grid's current cell width. Here numOfColumns counts rows: a height of 640 with a designed 150
 * gives 4 rows of 160.
 */
#include "client/gui/NResizeGridOnlyHeight.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiWidget.h"

void NResizeGridOnlyHeight::OnChangeWidget() {
    eng::GuiGrid* grid = m_uiGrid.Get();
    if (!grid || !m_Widget) {
        return;
    }
    const int height = m_Widget->Height();
    if (!TakeCount(*grid, height, itemHeight, grid->CellHeight())) {
        return;
    }
    const int cellHeight = height / numOfColumns;
    if (grid->Pivot() == eng::GuiPivot::TopLeft) {
        eng::SceneObject& object = grid->Owner();
        const eng::Vector3 position = object.LocalPosition();
        object.SetLocalPosition({position.x, static_cast<float>(cellHeight / 2 - height / 2), position.z});
    }
    ApplyCells(*grid, static_cast<int>(grid->CellWidth()), cellHeight);
}
