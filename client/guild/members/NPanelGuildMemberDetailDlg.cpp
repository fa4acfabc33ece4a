/*
 * Draws a small card for one guild member: name with sequence number, account level and portrait.
 * SetNetGuildMemberInfo keeps a copy of the record and Start draws it, so the setter has to run
 * before Start or be followed by a call to UpdateGuildMemberDetailDlg. RegisterTemplate builds the
 * object tree and fills the widget references that the drawing reads.
 */
#include "client/guild/members/NPanelGuildMemberDetailDlg.h"

#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/members/NGuildMemberObjectGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

// Stores the record without redrawing; a card that has already started keeps its old texts until
// the update is called.
void NPanelGuildMemberDetailDlg::SetNetGuildMemberInfo(const NetGuildMemberInfo& member) {
    m_NetGuildMemberInfo = member;
    m_HasMember = true;
}

void NPanelGuildMemberDetailDlg::Start() {
    NGuiBase::Start();
    UpdateGuildMemberDetailDlg();
}

void NPanelGuildMemberDetailDlg::UpdateGuildMemberDetailDlg() {
    // Without a record the widgets stay as the template built them, instead of showing the fields
    // of a default record.
    if (!m_HasMember) {
        return;
    }
    const NetGuildMemberInfo& m = m_NetGuildMemberInfo;
    // The nickname is text a player chose, so it is escaped before the label can read it as
    // markup. A member Ann with user_seq 42 is shown as Ann(42).
    NGuildScreenParts::SetText(
        m_TxUserName,
        eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(m.user_nickname), m.user_seq));
    // The account level the experience gives, as the account screens count it.
    NGuildScreenParts::SetText(m_TxUserLevel,
                               std::to_string(NDataManager::GetUserLevel(static_cast<int>(m.user_exp))));
    // The card's frame keeps the alpha its template gave it.
    const float frameAlpha = m_SpPortraitFrame ? m_SpPortraitFrame->Alpha() : 1.0f;
    // The alpha read above is handed back, so repeated updates keep the template's 0.8; 1.0
    // applies only when there is no frame sprite.
    NGuildMemberObjectGui::ShowPortrait(m_SpPortrait, m_SpPortraitFrame, m.master_card_index, frameAlpha);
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
        eng::SceneObject* portrait = NMessageBoxSlots::AddChild(root, "Portrait", -160.0f, 80.0f);
        auto* frame = portrait->AddComponent<eng::GuiSprite>();
        frame->SetDimensions(104, 104);
        frame->SetAlpha(0.8f);
        dialog->m_SpPortraitFrame = eng::Ref<eng::GuiSprite>(frame);
        // The 96 wide hero is centred in the 104 wide frame, which leaves a border of 4 on each
        // side.
        auto* hero =
            NMessageBoxSlots::AddChild(*portrait, "Hero", 0.0f, 0.0f)->AddComponent<eng::GuiSprite>();
        hero->SetDimensions(96, 96);
        dialog->m_SpPortrait = eng::Ref<eng::GuiSprite>(hero);
        NMessageBoxSlots::AddButton(root, "Btn_Visit", -100.0f, -120.0f, dialog, "OnClick_Visit",
                                    "Label_Friend_Visit");
        NMessageBoxSlots::AddButton(root, "Btn_GameFriend", 100.0f, -120.0f, dialog, "OnClick_GameFriend",
                                    "Label_Friend_Invite");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 210.0f, 150.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
