#pragma once

#include "client/gui/NGuiBase.h"

// The skill macro help page; its content is the template's.
class NPanelSkillMacroHelpDlg : public NGuiBase {
    ENG_CLASS(NPanelSkillMacroHelpDlg, NGuiBase)
public:
    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelSkillMacroHelpDlg)
