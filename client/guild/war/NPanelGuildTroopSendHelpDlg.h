#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

// The troop-send help: its one button opens the send dialog through the open castle dialog.
class NPanelGuildTroopSendHelpDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildTroopSendHelpDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildTroopSendHelpDlg_Path;
    static inline eng::Ref<NPanelGuildTroopSendHelpDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    void OnClick_TroopSend();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildTroopSendHelpDlg, ENG_OP(OnClick_TroopSend))
