#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetGuildMemberInfo.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// An older member card: the member's name, account level and title hero.
class NPanelGuildMemberDetailDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildMemberDetailDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildMemberDetailDlg.prefab";

    eng::Ref<eng::GuiLabel> m_TxUserName;
    eng::Ref<eng::GuiLabel> m_TxUserLevel;
    eng::Ref<eng::GuiSprite> m_SpPortraitFrame;
    eng::Ref<eng::GuiSprite> m_SpPortrait;

    // The property of the member shown (its name clashes with the record type's).
    const NetGuildMemberInfo& GetNetGuildMemberInfo() const { return m_NetGuildMemberInfo; }
    void SetNetGuildMemberInfo(const NetGuildMemberInfo& member);

    void Start() override;
    void UpdateGuildMemberDetailDlg();
    void OnClick_GiftGold() {}
    void OnClick_GiftLottery() {}
    void OnNotify_GiftLottery() {}
    void OnClick_KickOut() {}
    void OnClick_Visit();
    void OnClick_GameFriend();

    static void RegisterTemplate();

private:
    NetGuildMemberInfo m_NetGuildMemberInfo;
    bool m_HasMember = false;
};

ENG_OPERATIONS(NPanelGuildMemberDetailDlg, ENG_OP(OnClick_GiftGold), ENG_OP(OnClick_GiftLottery),
               ENG_OP(OnNotify_GiftLottery), ENG_OP(OnClick_KickOut), ENG_OP(OnClick_Visit),
               ENG_OP(OnClick_GameFriend))
