#pragma once

#include "client/gui/NResizeGrid.h"

// Fits a grid's cells to the width of a frame widget whenever its size changes: the number of columns
// follows the frame (or is fixed), the cells stretch to fill it exactly and every item is resized.
class NResizeGridOnlyWidth : public NResizeGrid {
    ENG_CLASS(NResizeGridOnlyWidth, NResizeGrid)
public:
    // The templates' wiring: a frame widget of that size beside the grid on its object, and the fit following
    // it (a fixed number of columns, or 0 to follow the frame).
    static NResizeGridOnlyWidth* AddTo(eng::GuiGrid& grid, int frameWidth, int frameHeight, int columns = 0);

    void OnChangeWidget() override;
};

ENG_OPERATIONS(NResizeGridOnlyWidth, ENG_OP(OnChangeWidget))
