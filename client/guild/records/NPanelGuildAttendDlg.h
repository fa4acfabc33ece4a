#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng
class NGuildMark;
class NUpdateItemInfo;

// The guild attendance dialog: the guild's emblem (the only part the game fills; the name, item and present
// slots are the template's own).
class NPanelGuildAttendDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildAttendDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildAttendDlg_Path;
    static inline eng::Ref<NPanelGuildAttendDlg> sm_Instance;

    eng::Ref<NGuildMark> m_GuildMark;
    eng::Ref<eng::GuiLabel> m_TxGuildName;
    std::vector<eng::Ref<NUpdateItemInfo>> m_ItemInfoList;
    std::vector<eng::Ref<eng::SceneObject>> m_RewardPresentList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Draws the own guild's two emblem layers; nothing without the store or the own guild's record.
    void UpdateGuildAttendDlg();
    // The template's help button: the attendance help.
    void OnClick_Help();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildAttendDlg, ENG_OP(OnClick_Help))

// The attendance help: a screen without content of its own.
class NPanelGuildAttendHelpDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildAttendHelpDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildAttendHelpDlg_Path;
    static inline eng::Ref<NPanelGuildAttendHelpDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildAttendHelpDlg)
