/*
 * Executes the assigned callback record; a notification whose record is unset has no effect.
 */
#include "client/gui/NGuiClickEventGui.h"

void NGuiClickEventGui::OnPress(bool /*pressed*/) {
    if (m_DownEvent) {
        m_DownEvent->Execute();
    }
}

void NGuiClickEventGui::OnClick() {
    if (m_UpEvent) {
        m_UpEvent->Execute();
    }
}
