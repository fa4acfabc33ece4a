#pragma once

#include "client/gui/NGuiBase.h"

// An empty dialog of the enhance info panel's family; its enhance button has nothing to do.
class NPanelEnhanceDlg : public NGuiBase {
    ENG_CLASS(NPanelEnhanceDlg, NGuiBase)
public:
    void OnClick_Enhance() {}
};

ENG_OPERATIONS(NPanelEnhanceDlg, ENG_OP(OnClick_Enhance))
