#include "client/guild/members/NPanelGuildMemberDetailDlg.h"

#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NPanelGuildMemberDetailDlg::SetNetGuildMemberInfo(const NetGuildMemberInfo& member) {
    m_NetGuildMemberInfo = member;
    m_HasMember = true;
}

void NPanelGuildMemberDetailDlg::Start() {
    NGuiBase::Start();
    UpdateGuildMemberDetailDlg();
}

void NPanelGuildMemberDetailDlg::UpdateGuildMemberDetailDlg() {
    if (!m_HasMember) {
        return;
    }
    const NetGuildMemberInfo& m = m_NetGuildMemberInfo;
    NGuildScreenParts::SetText(
        m_TxUserName,
        eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(m.user_nickname), m.user_seq));
    // The account level the experience gives, as the account screens count it.
    NGuildScreenParts::SetText(m_TxUserLevel,
                               std::to_string(NDataManager::GetUserLevel(static_cast<int>(m.user_exp))));
}

void NPanelGuildMemberDetailDlg::OnClick_Visit() {
    NOkMessageBox::OpenNotice("Message_Common_ComingSoon");
}

void NPanelGuildMemberDetailDlg::OnClick_GameFriend() {
    NOkMessageBox::OpenNotice("ServiceReady");
}

void NPanelGuildMemberDetailDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildMemberDetailDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 480, 360);
        dialog->m_TxUserName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxUserName", 100.0f));
        dialog->m_TxUserLevel =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxUserLevel", 50.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Visit", -100.0f, -120.0f, dialog, "OnClick_Visit",
                                    "Label_Friend_Visit");
        NMessageBoxSlots::AddButton(root, "Btn_GameFriend", 100.0f, -120.0f, dialog, "OnClick_GameFriend",
                                    "Label_Friend_Invite");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 210.0f, 150.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
