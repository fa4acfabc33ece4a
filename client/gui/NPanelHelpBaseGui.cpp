/*
 * Writes a message into the panel's label if the reference still resolves.
 */
#include "client/gui/NPanelHelpBaseGui.h"

#include "engine/gui/GuiLabel.h"

void NPanelHelpBaseGui::UpdateMessage(const std::string& message) {
    if (eng::GuiLabel* label = m_lbHeltMessage.Get()) {
        label->SetText(message);
    }
}
