#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiScrollView;
class GuiWidget;
class SceneObject;
}  // namespace eng

// Fits a grid's cells to the width of a frame widget whenever its size changes: the number of columns
// follows the frame (or is fixed), the cells stretch to fill it exactly and every item is resized.
class NResizeGridOnlyWidth : public eng::Component {
    ENG_CLASS(NResizeGridOnlyWidth, eng::Component)
public:
    eng::Ref<eng::GuiWidget> m_Widget;
    eng::Ref<eng::GuiGrid> m_uiGrid;
    eng::Ref<eng::GuiScrollView> m_uiScrollView;
    int itemWidth = 0;
    int itemHeight = 0;
    int maxOfColums = 0;
    int numOfColumns = 1;
    std::vector<eng::SceneObject*> m_childList;
    std::vector<std::function<void()>> onChange;

    // Takes the designed cell size and follows the frame; on start, since templates set the fields after
    // the component is made.
    void Start() override;
    void OnChangeWidget();

    // The last steps of both fits: every item gets the cell size, the grid is laid out again, the scroll
    // view reset and the change raised.
    static void ApplyCells(eng::GuiGrid& grid, int cellWidth, int cellHeight, eng::GuiScrollView* scrollView,
                           std::vector<eng::SceneObject*>& childList,
                           const std::vector<std::function<void()>>& changed);
    // The designed size of the grid's cells, whole units.
    static void TakeCellSize(eng::GuiGrid* grid, int& width, int& height);
};

ENG_OPERATIONS(NResizeGridOnlyWidth, ENG_OP(OnChangeWidget))
