#pragma once

#include "client/data/NConstants.h"
#include "client/guild/members/NGuildMemberFrameGui.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// The member tab's dialog: the member list with its refresh timer, leaving and closing the guild.
class NPanelGuildMemberDlg : public NGuildMemberFrameGui {
    ENG_CLASS(NPanelGuildMemberDlg, NGuildMemberFrameGui)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildMemberDlg_Path;
    static inline eng::Ref<NPanelGuildMemberDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxReflashTime;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateGui();
    void OnClick_Secede();
    void Send_Secede();
    void OnClick_Closure();
    void Send_Closure();

    // The leaving and closing checks the management dialog shares: the refusal's key, or empty to ask.
    static std::string SecedeRefusal();
    static std::string ClosureRefusal();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildMemberDlg, ENG_OP(OnClick_Secede), ENG_OP(Send_Secede), ENG_OP(OnClick_Closure),
               ENG_OP(Send_Closure))
