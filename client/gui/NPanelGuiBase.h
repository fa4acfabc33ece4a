#pragma once

#include "client/gui/NGuiBase.h"

// The base of the panels a screen creates in its step groups (battle intros, reward panels): the screen
// refreshes a panel's texts right after creating it.
class NPanelGuiBase : public NGuiBase {
    ENG_CLASS(NPanelGuiBase, NGuiBase)
public:
    // Refreshes the panel's texts; a panel without texts of its own has nothing to do.
    virtual void UpdatePanelGuiText() {}
};

ENG_OPERATIONS(NPanelGuiBase, ENG_OP(UpdatePanelGuiText))
