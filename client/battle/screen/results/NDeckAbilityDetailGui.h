#pragma once

#include "client/gui/NGuiBase.h"

// The deck ability dialog's plain detail dialog: the base dialog's behaviour only.
class NDeckAbilityDetailGui : public NGuiBase {
    ENG_CLASS(NDeckAbilityDetailGui, NGuiBase)
};

ENG_OPERATIONS(NDeckAbilityDetailGui)
