#pragma once

#include "client/items/screens/NRuneMaterialPanel.h"

// The rune screen's tab of the combination of five runes of one grade.
class NRuneCombine : public NRuneMaterialPanel {
    ENG_CLASS(NRuneCombine, NRuneMaterialPanel)

protected:
    int NeedPrice(const std::shared_ptr<NItemInstance>& rune) const override;
};

ENG_OPERATIONS(NRuneCombine)
