#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GuiButton;
class GuiInput;
class GuiLabel;
class GuiToggle;
}  // namespace eng
class NGuildMark;

// Founding a guild: the name with its rules and the server's duplicate check, the introduction, public or
// by request, the two join conditions, the two-layer emblem and the gold price.
class NPanelGuildCreateDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildCreateDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildCreateDlg> sm_Instance;
    static void RegisterTemplate();

    int SymbolIndex = 0;
    int FrameIndex = 0;
    // The founding button, wired by the template to OnClick_CreateGuild.
    eng::Ref<eng::GuiButton> m_CreateButton;
    eng::Ref<NGuildMark> m_CreateMark;
    eng::Ref<eng::GuiToggle> m_OverlapCheck;
    eng::Ref<eng::GuiInput> m_NameInput;
    eng::Ref<eng::GuiLabel> m_TxGuildName;
    eng::Ref<eng::GuiInput> m_IntroInput;
    eng::Ref<eng::GuiLabel> m_TxGuildIntro;
    std::vector<eng::Ref<eng::GuiToggle>> m_TgPublicList;
    eng::Ref<eng::GuiLabel> m_TxJoinUserLevel;
    eng::Ref<eng::GuiLabel> m_TxJoinBattle;
    eng::Ref<eng::GuiLabel> m_TxGuildGold;
    eng::Ref<eng::SceneObject> m_objSelectMark;
    int m_JoinUserLevel = 0;
    int m_JoinBattle = 0;
    // The emblem selection dialog's template; none pushes nothing.
    std::string m_SelectMarkDlg;
    std::string m_CheckGuildName;
    bool m_OverlabCheck = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_OverlapCheck();
    void RecvOverlapCheck(bool isCheck);
    void UpdateOverlapCheck();
    void OnClick_CreateGuild();
    void Send_CreateGuild();
    void OnClick_OpenGuildJoinUserLevelDlg();
    void OnClick_OpenGuildJoinBattleDlg();
    void SetGuildJoinCondition_UserLevel(int joinUserLevel);
    void SetGuildJoinCondition_Battle(int joinBattle);
    void OnClick_PushMarkSelectDlg();
    void OnClick_RandGuildMark();
    void SelectGuildMark();
    void OnNotify_SelectGuildMark(int i, int sprite_index);
    void OnNotify_SelectGuildMark(int i, const std::string& spriteName);

    // The key of the first name rule the name breaks (empty, length, characters, forbidden words), or none.
    static std::optional<std::string_view> NameRefusal(std::string_view name);
    // A frame and a symbol, each drawn from 1 to its count.
    static int RandomFrame();
    static int RandomSymbol();
    // The player's best battle power over the base troops (0 without heroes).
    static std::uint32_t BaseTroopBattlePoint();
    // "Label_None" below 1, else the condition's format with the value.
    static std::string ConditionText(int value, const char* format);
    std::string GuildName() const;
    std::string Introduction() const;

private:
    bool IntroHasBadWord() const;
};

ENG_OPERATIONS(NPanelGuildCreateDlg, ENG_OP(OnClick_OverlapCheck), ENG_OP(UpdateOverlapCheck),
               ENG_OP(OnClick_CreateGuild), ENG_OP(Send_CreateGuild),
               ENG_OP(OnClick_OpenGuildJoinUserLevelDlg), ENG_OP(OnClick_OpenGuildJoinBattleDlg),
               ENG_OP(OnClick_PushMarkSelectDlg), ENG_OP(OnClick_RandGuildMark), ENG_OP(SelectGuildMark))
