#pragma once

#include "client/items/screens/NRuneMaterialPanel.h"

// The rune screen's tab of the conversion of one rune.
class NRuneConversion : public NRuneMaterialPanel {
    ENG_CLASS(NRuneConversion, NRuneMaterialPanel)

protected:
    int NeedPrice(const std::shared_ptr<NItemInstance>& rune) const override;
};

ENG_OPERATIONS(NRuneConversion)
