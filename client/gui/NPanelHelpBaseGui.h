#pragma once

#include "client/gui/NGuiBase.h"

#include <string>

namespace eng {
class GuiLabel;
}  // namespace eng

// A help panel: one message label.
class NPanelHelpBaseGui : public NGuiBase {
    ENG_CLASS(NPanelHelpBaseGui, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_lbHeltMessage;

    // Shows the message; a template without the label shows nothing.
    void UpdateMessage(const std::string& message);
};

ENG_OPERATIONS(NPanelHelpBaseGui)
