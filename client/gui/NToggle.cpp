#include "client/gui/NToggle.h"

#include "client/battle/units/effects/NParamComp.h"
#include "engine/gui/GuiLabel.h"

void NToggle::SetName(const std::string& name, int param) {
    for (const auto& label : m_txToogleNameList) {
        if (label) {
            label->SetText(name);
        }
    }
    if (NParamComp* holder = m_Param.Get()) {
        holder->m_ParamA = param;
    }
}
