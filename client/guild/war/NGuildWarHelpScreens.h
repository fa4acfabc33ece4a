#pragma once

#include "client/gui/NGuiBase.h"

// The war's plain pages: each registers its one open instance, shows its texts and closes.

// The gate management help. The gate dialog's help button shows the web help page, not this dialog.
class NPanelGuildGateManagementHelpDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildGateManagementHelpDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildGateManagementHelpDlg.prefab";
    static inline eng::Ref<NPanelGuildGateManagementHelpDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelGuildGateManagementHelpDlg)

// The guild war's help. The castle dialog's help button shows the web help page, not this dialog.
class NPanelGuildWarHelpDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildWarHelpDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildWarHelpDlg.prefab";
    static inline eng::Ref<NPanelGuildWarHelpDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelGuildWarHelpDlg)

// The guild war's information panel.
class NGuildWarInfoFrameGui : public NGuiBase {
    ENG_CLASS(NGuildWarInfoFrameGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildWarInfoFrameGui.prefab";
    static inline eng::Ref<NGuildWarInfoFrameGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NGuildWarInfoFrameGui)

namespace NGuildWarHelpScreens {

void RegisterTemplates();

}  // namespace NGuildWarHelpScreens
