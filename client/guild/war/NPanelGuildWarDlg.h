#pragma once

#include "client/gui/NGuiBase.h"

class NGuildMark;
namespace eng {
class GuiLabel;
}  // namespace eng

// The running war at a glance: the enemy guild, the phase and the time to the phase's end.
class NPanelGuildWarDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildWarDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildWarDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<eng::GuiLabel> m_TxGuildWarStep;
    eng::Ref<eng::GuiLabel> m_TxGuildWarTime;
    eng::Ref<eng::GuiLabel> m_TxGuildName;
    eng::Ref<eng::GuiLabel> m_TxGuildLevel;
    eng::Ref<NGuildMark> m_Mark;
    // False until a redraw reaches a war phase: only then does the countdown run.
    bool m_UpdateGuildWarStep = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateGui();
    void OnClick_ShowMyGuild();
    void RefreshCastleInfo(bool /*force*/) {}
};

ENG_OPERATIONS(NPanelGuildWarDlg, ENG_OP(OnClick_ShowMyGuild))
