#include "client/gui/NResizeGridOnlyHeight.h"

#include "client/gui/NResizeGridOnlyWidth.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiWidget.h"

void NResizeGridOnlyHeight::Start() {
    NResizeGridOnlyWidth::TakeCellSize(m_uiGrid.Get(), itemWidth, itemHeight);
    if (m_Widget) {
        m_Widget->onChange.emplace_back([self = eng::Ref<NResizeGridOnlyHeight>(this)] {
            if (self) {
                self->OnChangeWidget();
            }
        });
    }
}

void NResizeGridOnlyHeight::OnChangeWidget() {
    eng::GuiGrid* grid = m_uiGrid.Get();
    if (!grid || !m_Widget) {
        return;
    }
    const int height = m_Widget->Height();
    const int designed = itemHeight >= 1 ? itemHeight : static_cast<int>(grid->CellHeight());
    numOfColumns = maxOfColums >= 1 ? maxOfColums : (designed >= 1 ? height / designed : 0);
    if (numOfColumns == 0) {
        return;
    }
    if (grid->MaxPerLine() >= 1) {
        grid->SetMaxPerLine(numOfColumns);
    }
    const int cellHeight = height / numOfColumns;
    if (grid->Pivot() == eng::GuiPivot::TopLeft) {
        eng::SceneObject& object = grid->Owner();
        const eng::Vector3 position = object.LocalPosition();
        object.SetLocalPosition({position.x, static_cast<float>(cellHeight / 2 - height / 2), position.z});
    }
    NResizeGridOnlyWidth::ApplyCells(*grid, static_cast<int>(grid->CellWidth()), cellHeight,
                                     m_uiScrollView.Get(), m_childList, onChange);
}
