#include "client/gui/NResizeGridOnlyWidth.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiWidget.h"

void NResizeGridOnlyWidth::TakeCellSize(eng::GuiGrid* grid, int& width, int& height) {
    if (grid) {
        width = static_cast<int>(grid->CellWidth());
        height = static_cast<int>(grid->CellHeight());
    }
}

void NResizeGridOnlyWidth::ApplyCells(eng::GuiGrid& grid, int cellWidth, int cellHeight,
                                      eng::GuiScrollView* scrollView,
                                      std::vector<eng::SceneObject*>& childList,
                                      const std::vector<std::function<void()>>& changed) {
    grid.SetCellWidth(static_cast<float>(cellWidth));
    grid.SetCellHeight(static_cast<float>(cellHeight));
    childList.clear();
    eng::SceneObject& rows = grid.Owner();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        eng::SceneObject* child = rows.GetChild(i);
        childList.push_back(child);
        if (auto* widget = child->GetComponent<eng::GuiWidget>()) {
            widget->SetRect(0.0f, 0.0f, static_cast<float>(cellWidth), static_cast<float>(cellHeight));
        }
    }
    grid.Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
    }
    for (const auto& callback : std::vector<std::function<void()>>(changed)) {
        callback();
    }
}

void NResizeGridOnlyWidth::Start() {
    TakeCellSize(m_uiGrid.Get(), itemWidth, itemHeight);
    if (m_Widget) {
        m_Widget->onChange.emplace_back([self = eng::Ref<NResizeGridOnlyWidth>(this)] {
            if (self) {
                self->OnChangeWidget();
            }
        });
    }
}

void NResizeGridOnlyWidth::OnChangeWidget() {
    eng::GuiGrid* grid = m_uiGrid.Get();
    if (!grid || !m_Widget) {
        return;
    }
    const int width = m_Widget->Width();
    const int designed = itemWidth >= 1 ? itemWidth : static_cast<int>(grid->CellWidth());
    numOfColumns = maxOfColums >= 1 ? maxOfColums : (designed >= 1 ? width / designed : 0);
    if (numOfColumns == 0) {
        return;
    }
    if (grid->MaxPerLine() >= 1) {
        grid->SetMaxPerLine(numOfColumns);
    }
    const int cellWidth = width / numOfColumns;
    int cellHeight = static_cast<int>(grid->CellHeight());
    if (grid->Pivot() == eng::GuiPivot::TopLeft) {
        if (itemWidth >= 1) {
            // The cells keep their designed height-minus-width difference.
            cellHeight = cellWidth - itemWidth + itemHeight;
        }
        eng::SceneObject& object = grid->Owner();
        const eng::Vector3 position = object.LocalPosition();
        object.SetLocalPosition({static_cast<float>(cellWidth / 2 - width / 2), position.y, position.z});
    }
    ApplyCells(*grid, cellWidth, cellHeight, m_uiScrollView.Get(), m_childList, onChange);
}
