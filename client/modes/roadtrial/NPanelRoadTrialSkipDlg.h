#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}

// The skip panel of the road-trial scene: the price and the gate skipped to; it leads to the confirmation
// and to the preview of the skipped gates' rewards.
class NPanelRoadTrialSkipDlg : public NGuiBase {
    ENG_CLASS(NPanelRoadTrialSkipDlg, NGuiBase)
public:
    static constexpr const char* kConfirmPath = "bundle/gui/roadTrial/NPanelRoadTrialSkipConfirmDlg.prefab";

    eng::Ref<eng::GuiLabel> m_TxRubyPrice;
    eng::Ref<eng::GuiLabel> m_TxRoundCnt;

    void Start() override;
    void UpdateRoadTrialSkipDlg();
    void OnClick_Clear();
    void OnClick_Reward();
    // Right after a reset with no gate cleared it asks first.
    void OnClick_Close() override;
    void _RoadTrialSkip();
};

ENG_OPERATIONS(NPanelRoadTrialSkipDlg, ENG_OP(OnClick_Clear), ENG_OP(OnClick_Reward), ENG_OP(_RoadTrialSkip))
