#pragma once

#include "client/gui/NResizeGrid.h"

// Fits a grid's cells to the width of a frame widget whenever its size changes: the number of columns
// follows the frame (or is fixed), the cells stretch to fill it exactly and every item is resized.
class NResizeGridOnlyWidth : public NResizeGrid {
    ENG_CLASS(NResizeGridOnlyWidth, NResizeGrid)
public:
    void OnChangeWidget() override;
};

ENG_OPERATIONS(NResizeGridOnlyWidth, ENG_OP(OnChangeWidget))
