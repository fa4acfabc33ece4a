/*
 * Writes one caption to the listed labels, then runs sm_OnNameSet with the parameter.
 */
#include "client/gui/NToggle.h"

#include "engine/gui/GuiLabel.h"

void NToggle::SetName(const std::string& name, int param) {
    for (const auto& label : m_txToogleNameList) {
        if (label) {
            label->SetText(name);
        }
    }
    sm_OnNameSet.Run(*this, param);
}
