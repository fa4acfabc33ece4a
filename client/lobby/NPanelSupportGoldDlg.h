#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}

// The dialog that collects the guild's support gold; placed by screen templates.
class NPanelSupportGoldDlg : public NGuiBase {
    ENG_CLASS(NPanelSupportGoldDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelSupportGoldDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_txSupportGold;
    eng::Ref<eng::GuiLabel> m_txTotalGold;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The gold one collection gives while the player's guild store exists, else 0.
    void UpdateSupportGoldDlg();
    void OnClick_Ok();
};

ENG_OPERATIONS(NPanelSupportGoldDlg, ENG_OP(OnClick_Ok))
