#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetGuildPermission.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class GuiInput;
class GuiLabel;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The guild's settings: received join requests, join conditions and introduction, the sub-master
// permissions; and leaving or closing the guild.
class NPanelGuildManagementDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildManagementDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildManagementDlg_Path;
    static inline eng::Ref<NPanelGuildManagementDlg> sm_Instance;

    std::vector<eng::Ref<eng::GuiToggle>> m_TgFrameList;
    std::vector<eng::Ref<eng::SceneObject>> m_FrameList;
    // In the order of PermissionFlags.
    std::vector<eng::Ref<eng::GuiToggle>> m_TgAuthorityList;
    std::vector<eng::Ref<eng::GuiToggle>> m_TgPublicList;
    eng::Ref<eng::GuiLabel> m_TxJoinUserLevel;
    eng::Ref<eng::GuiLabel> m_TxJoinBattle;
    int m_JoinUserLevel = 0;
    int m_JoinBattle = 0;
    eng::Ref<eng::GuiLabel> m_TxGuildIntro;
    // The introduction's input, whose label is m_TxGuildIntro; its submit ends the editing.
    eng::Ref<eng::GuiInput> m_IntroInput;
    eng::Ref<eng::SceneObject> m_btnClosure;
    eng::Ref<eng::SceneObject> m_btnSecede;
    bool m_UpdateDirty_MemberNotify = false;

    // The eight permission toggles' flags, in the toggles' order.
    static constexpr std::array<bool NetGuildPermission::*, 8> PermissionFlags{
        &NetGuildPermission::deportation, &NetGuildPermission::joincondition, &NetGuildPermission::join,
        &NetGuildPermission::sendtroop,   &NetGuildPermission::laboratory,    &NetGuildPermission::dungeon,
        &NetGuildPermission::notice,      &NetGuildPermission::gold};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGuildManagementDlg();
    void OnToggle_RequestFrame() { ShowPage(0); }
    void OnToggle_JoinSetting() { ShowPage(1); }
    void OnToggle_Authority();
    void UpdateGuildSubMasterPermission();
    void SetGuildJoinCondition_UserLevel(int joinUserLevel);
    void SetGuildJoinCondition_Battle(int joinBattle);
    void OnClick_OpenGuildJoinUserLevelDlg();
    void OnClick_OpenGuildJoinBattleDlg();
    void OnClick_ToggleAutoReg();
    void OnSubmit_ChangeGuildIntro();
    void OnClick_GuildInfoEdit();
    void OnClick_GuildPermission();
    void OnClick_Closure();
    void Send_Closure();
    void OnClick_Secede();
    void Send_Secede();
    // The permissions the toggles show.
    NetGuildPermission TogglePermission() const;

    static void RegisterTemplate();

private:
    bool ShowPage(std::size_t page);
    // Set while the dialog itself puts the registration toggles back, whose change must not ask again.
    bool m_ResettingAutoReg = false;
    void ResetAutoReg();
    void ShowIntro(const std::string& intro);
    void OpenCondition(const char* path);
};

ENG_OPERATIONS(NPanelGuildManagementDlg, ENG_OP(OnToggle_RequestFrame), ENG_OP(OnToggle_JoinSetting),
               ENG_OP(OnToggle_Authority), ENG_OP(OnClick_OpenGuildJoinUserLevelDlg),
               ENG_OP(OnClick_OpenGuildJoinBattleDlg), ENG_OP(OnClick_ToggleAutoReg),
               ENG_OP(OnSubmit_ChangeGuildIntro), ENG_OP(OnClick_GuildInfoEdit),
               ENG_OP(OnClick_GuildPermission), ENG_OP(OnClick_Closure), ENG_OP(Send_Closure),
               ENG_OP(OnClick_Secede), ENG_OP(Send_Secede))
