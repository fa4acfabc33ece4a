#pragma once

#include "client/gui/NGuiBase.h"

// The rune roulette's result dialog. Nothing starts a roulette (its request carries no fields and its
// answer does nothing), so the dialog has nothing to show yet.
class NPanelRuneRouletteResultDlg : public NGuiBase {
    ENG_CLASS(NPanelRuneRouletteResultDlg, NGuiBase)
};

ENG_OPERATIONS(NPanelRuneRouletteResultDlg)
