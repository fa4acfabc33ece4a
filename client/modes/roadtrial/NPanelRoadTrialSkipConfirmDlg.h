#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}

// The question before a skip: it names the gate and the price, and sends the skip.
class NPanelRoadTrialSkipConfirmDlg : public NGuiBase {
    ENG_CLASS(NPanelRoadTrialSkipConfirmDlg, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_TxHelpTag;
    eng::Ref<eng::GuiLabel> m_TxRubyPrice;

    void Start() override;
    void UpdateRoadTrialSkipConfirmDlg();
    void OnClick_Skip();
};

ENG_OPERATIONS(NPanelRoadTrialSkipConfirmDlg, ENG_OP(OnClick_Skip))
