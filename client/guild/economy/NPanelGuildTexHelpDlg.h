#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// The tax at a glance: the ratio and the guild's gold, and the way to the tax dialog.
class NPanelGuildTexHelpDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildTexHelpDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildTexHelpDlg.prefab";
    static inline eng::Ref<NPanelGuildTexHelpDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<eng::GuiLabel> m_GuildTex;
    eng::Ref<eng::GuiLabel> m_GuildGold;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGuildTexHelpDlg();
    void OnClick_GuildTexEdit();
    // Pushes the tax dialog on the guild manager when none is open.
    static void OpenTexDlg();
};

ENG_OPERATIONS(NPanelGuildTexHelpDlg, ENG_OP(OnClick_GuildTexEdit))
