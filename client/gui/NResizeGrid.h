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

// What the width and height fits share: the frame widget they follow, the grid and its designed cell size,
// and the last steps of a fit (every item gets the cell size, the grid is laid out again, the scroll view
// reset and the change raised).
class NResizeGrid : public eng::Component {
    ENG_CLASS(NResizeGrid, eng::Component)
public:
    eng::Ref<eng::GuiWidget> m_Widget;
    eng::Ref<eng::GuiGrid> m_uiGrid;
    eng::Ref<eng::GuiScrollView> m_uiScrollView;
    int itemWidth = 0;
    int itemHeight = 0;
    // A fixed number of columns (rows for the height fit); below 1 it follows the frame.
    int maxOfColums = 0;
    int numOfColumns = 1;
    std::vector<eng::SceneObject*> m_childList;
    std::vector<std::function<void()>> onChange;

    // Takes the designed cell size and follows the frame; on start, since templates set the fields after
    // the component is made.
    void Start() override;
    virtual void OnChangeWidget() {}

protected:
    // Both take the grid the fit found, so that a template without one lays nothing out.
    // The number of cells across the frame size (designed cell size, else the grid's), or the fixed one, into
    // numOfColumns and a wrapping grid's items per line; false when it is 0.
    bool TakeCount(eng::GuiGrid& grid, int frameSize, int designedCell, float currentCell);
    void ApplyCells(eng::GuiGrid& grid, int cellWidth, int cellHeight);
};

ENG_OPERATIONS(NResizeGrid)
