#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}

// The question before a paid reset; it sends the reset and closes the reset dialog with itself.
class NPanelRoadTrialResetConfirmDlg : public NGuiBase {
    ENG_CLASS(NPanelRoadTrialResetConfirmDlg, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_TxHelpTag;
    eng::Ref<eng::GuiLabel> m_TxRubyPrice;

    void Start() override;
    void UpdateGui();
    void OnClick_Reset();
};

ENG_OPERATIONS(NPanelRoadTrialResetConfirmDlg, ENG_OP(OnClick_Reset))
