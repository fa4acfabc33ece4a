#pragma once

#include "client/gui/NResizeGrid.h"

// Fits a grid's rows to the height of a frame widget whenever its size changes, as the width fit does
// across; the cell width is kept.
class NResizeGridOnlyHeight : public NResizeGrid {
    ENG_CLASS(NResizeGridOnlyHeight, NResizeGrid)
public:
    void OnChangeWidget() override;
};

ENG_OPERATIONS(NResizeGridOnlyHeight, ENG_OP(OnChangeWidget))
