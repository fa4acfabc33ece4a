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

// Fits a grid's cells to the height of a frame widget whenever its size changes, as the width fit does
// across.
class NResizeGridOnlyHeight : public eng::Component {
    ENG_CLASS(NResizeGridOnlyHeight, eng::Component)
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
};

ENG_OPERATIONS(NResizeGridOnlyHeight, ENG_OP(OnChangeWidget))
