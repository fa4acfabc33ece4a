/*
 * Offers the actions on one guild member: grade changes, expulsion, and sending items or gold.
 * SetMemberInfo keeps a copy of the record and redraws, and UpdateGuildMemberOptDlg weighs the
 * viewer's grade against the target's to choose the buttons. Grade and expulsion clicks open a
 * yes/no question whose answer runs the matching underscore method, which starts a session task
 * and closes the dialog. Grades are read from NGuildInven at each use, while the nickname,
 * sequence number and login time come from the stored copy.
 */
#include "client/guild/members/NPanelGuildMemberOptDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

// Opens the question with the nickname put into the localized term, escaped so that it can't act
// as label markup. The yes argument is a method name passed as text, so renaming one of the
// underscore methods means changing its string at the call too.
void AskMemberOption(NPanelGuildMemberOptDlg* dialog, const char* term, const std::string& nickname,
                     const char* yes) {
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        eng::TextFormat::Format(NUtil::Localize(term), eng::GuiLabel::EscapeMarkup(nickname)),
        NMessageBoxSlots::MakeRecord(dialog, yes), std::nullopt);
}

// Only the master changes grades; anyone else hears the refusal.
bool MasterOrRefused() {
    // Tested when the question is answered, not when it is opened, because the viewer's grade may
    // change while the box is up. A missing inventory counts as refused.
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && guilds->GuildGrade() == NGuildGrade::Master) {
        return true;
    }
    NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
    return false;
}

}  // namespace

void NPanelGuildMemberOptDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildMemberOptDlg>(this);
}

void NPanelGuildMemberOptDlg::Start() {
    NGuiBase::Start();
    UpdateGuildMemberOptDlg();
}

void NPanelGuildMemberOptDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A later dialog may have taken over sm_Instance in its Awake; only the current holder clears
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Redraws at once, so it works both before Start, which draws again, and on a dialog already open.
void NPanelGuildMemberOptDlg::SetMemberInfo(const NetGuildMemberInfo& member) {
    m_MemberInfo = member;
    m_HasMember = true;
    UpdateGuildMemberOptDlg();
}

// Looks the grade up by user_seq on each call, so a promotion made since the dialog opened is
// seen. Without an inventory the target counts as Normal.
NGuildGrade NPanelGuildMemberOptDlg::TargetGrade() const {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds ? guilds->GetGuildGrade(m_MemberInfo.user_seq) : NGuildGrade::Normal;
}

void NPanelGuildMemberOptDlg::UpdateGuildMemberOptDlg() {
    if (!m_HasMember) {
        return;
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // With no inventory both grades come out as Normal, which hides the three grade buttons and
    // the expulsion button.
    const NGuildGrade target = TargetGrade();
    const NGuildGrade mine = guilds ? guilds->GuildGrade() : NGuildGrade::Normal;
    if (eng::GuiLabel* name = m_TxUserName.Get()) {
        name->SetText(eng::GuiLabel::EscapeMarkup(m_MemberInfo.user_nickname));
    }
    // The text key is built from the enum's name, so SubMaster looks up Label_Guild_SubMaster. A
    // new or renamed grade needs a text under the matching key.
    if (eng::GuiLabel* grade = m_TxUserGrade.Get(); grade && target != NGuildGrade::None) {
        grade->SetText(NUtil::Localize("Label_Guild_" + eng::EnumToString(target)));
    }
    // Hidden first, so that only the branches below that name a valid pair of grades bring it
    // back.
    NGuildScreenParts::Show(m_BtnDeportation, false);
    const bool officer = mine == NGuildGrade::Master || mine == NGuildGrade::SubMaster;
    // A master may always send items; a sub-master needs the Gold permission.
    if (officer) {
        NGuildScreenParts::Show(
            m_BtnItemToUser,
            mine == NGuildGrade::Master || (guilds && guilds->HaveAuthority(NGuildAuthority::Gold)));
    }
    if (mine == NGuildGrade::Master) {
        switch (target) {
            // For an ordinary member the master is left with promotion to sub-master and
            // expulsion. Mastership isn't offered here, as it goes through the sub-master grade
            // first.
            case NGuildGrade::Normal:
                NGuildScreenParts::Show(m_BtnGradeToMaster, false);
                NGuildScreenParts::Show(m_BtnGradeToNormal, false);
                NGuildScreenParts::Show(m_BtnDeportation, true);
                break;
            // A sub-master can be made master or dismissed, so only the promotion already held is
            // hidden. Expulsion stays hidden until the member is back to Normal.
            case NGuildGrade::SubMaster:
                NGuildScreenParts::Show(m_BtnGradeToSubMaster, false);
                break;
            // The target is the master, whose grade none of these buttons may change.
            case NGuildGrade::Master:
                NGuildScreenParts::Show(m_BtnGradeToMaster, false);
                NGuildScreenParts::Show(m_BtnGradeToSubMaster, false);
                NGuildScreenParts::Show(m_BtnGradeToNormal, false);
                break;
            default:
                break;
        }
    } else if (mine == NGuildGrade::SubMaster || mine == NGuildGrade::Normal) {
        if (target != NGuildGrade::None) {
            NGuildScreenParts::Show(m_BtnGradeToMaster, false);
            NGuildScreenParts::Show(m_BtnGradeToSubMaster, false);
            NGuildScreenParts::Show(m_BtnGradeToNormal, false);
        }
        // A sub-master sees expulsion only for ordinary members, never for the master or another
        // sub-master. Whether the Deportation permission is held is tested later, on the click.
        NGuildScreenParts::Show(m_BtnDeportation,
                                mine == NGuildGrade::SubMaster && target == NGuildGrade::Normal);
    }
    // Comes last, so that the grid lays out the buttons after their visibility is settled.
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
}

// Refuses to hand the guild to someone long absent, measured by server time, not the device clock.
// An absence of exactly the limit is already refused.
void NPanelGuildMemberOptDlg::OnClick_NominateMaster() {
    const eng::TimeSpan away = NSession::ServerNow() - m_MemberInfo.last_login_time;
    if (away.TotalDays() >= NConstantsCS::GuildDefine::GUILD_MEMBER_GRADE_OVER_DAY) {
        NOkMessageBox::OpenNotice("Guild_NominateMaster_LongTimeNotLogin");
        return;
    }
    AskMemberOption(this, "Guild_NominateMaster", m_MemberInfo.user_nickname, "_NominateMaster");
}

void NPanelGuildMemberOptDlg::OnClick_NominateSubMaster() {
    AskMemberOption(this, "Guild_NominateSubMaster", m_MemberInfo.user_nickname, "_NominateSubMaster");
}

void NPanelGuildMemberOptDlg::OnClick_DismissSubMaster() {
    AskMemberOption(this, "Guild_DismissSubMaster", m_MemberInfo.user_nickname, "_DismissSubMaster");
}

// Shared end of the three grade changes. The dialog closes without waiting for the task's result,
// so the new grade isn't shown here.
void NPanelGuildMemberOptDlg::ChangeGrade(NGuildGrade grade) {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildMemberGradeChange(m_MemberInfo.user_seq, grade));
    }
    OnClick_Close();
}

void NPanelGuildMemberOptDlg::_NominateMaster() {
    if (!MasterOrRefused()) {
        return;
    }
    ChangeGrade(NGuildGrade::Master);
}

void NPanelGuildMemberOptDlg::_NominateSubMaster() {
    if (!MasterOrRefused()) {
        return;
    }
    // Read again after the answer, since the target may have been promoted while the question was
    // open.
    if (TargetGrade() == NGuildGrade::SubMaster) {
        NOkMessageBox::OpenNotice("Message_Guild_Already_SubMaster");
        return;
    }
    ChangeGrade(NGuildGrade::SubMaster);
}

void NPanelGuildMemberOptDlg::_DismissSubMaster() {
    if (!MasterOrRefused()) {
        return;
    }
    // Only a sub-master can be dismissed; for any other grade a request to set Normal would make
    // no sense, so a notice is shown instead.
    if (TargetGrade() != NGuildGrade::SubMaster) {
        NOkMessageBox::OpenNotice("Message_Guild_No_SubMaster");
        return;
    }
    ChangeGrade(NGuildGrade::Normal);
}

// Tests the permission before the war state, so a viewer without the right hears about the
// permission even during a war. The question opens only when both tests pass.
void NPanelGuildMemberOptDlg::OnClick_Deportation() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->HaveAuthority(NGuildAuthority::Deportation)) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
        return;
    }
    if (NGuildInven::MembershipHeldByWar(guilds->WarState())) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_MEMBER_DEPORTATION_GUILD_WAR_STATE");
        return;
    }
    AskMemberOption(this, "Message_Guild_Deportation", m_MemberInfo.user_nickname, "_Deportation");
}

void NPanelGuildMemberOptDlg::_Deportation() {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildMemberDeportation(m_MemberInfo.user_seq));
    }
    OnClick_Close();
}

void NPanelGuildMemberOptDlg::OnClick_ItemToUser() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && !guilds->HaveAuthority(NGuildAuthority::Gold)) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
        return;
    }
    // The member's remaining number of items to receive must be at least 1: at 0 the notice
    // appears, at 1 the storage opens.
    if (NGuildInven::GetRecvItemCnt(&m_MemberInfo) < 1) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_INVEN_RECV_ITEM_CNT");
        return;
    }
    // The storage gets the member's sequence number as the receiver, so it doesn't depend on this
    // dialog, which closes next.
    NGuildStorageDlg::OpenStorage(NGuildStorageDlg::NGuildStorageMode::Out, m_MemberInfo.user_seq);
    OnClick_Close();
}

void NPanelGuildMemberOptDlg::OnClick_GoldSend() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // An open gold dialog is left as it is, with the receiver it already has, and no second one is
    // pushed over it.
    if (manager && !NPanelGuildGoldSendDlg::sm_Instance) {
        eng::SceneObject* object =
            manager->PushDialog(NPanelGuildGoldSendDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        // The push may yield no object, or one without the component; the receiver is set only
        // when both are there.
        if (auto* send = object ? object->GetComponent<NPanelGuildGoldSendDlg>() : nullptr) {
            send->SetToUserSeq(m_MemberInfo.user_seq);
            send->SetNickName(m_MemberInfo.user_nickname);
        }
    }
    OnClick_Close();
}

void NPanelGuildMemberOptDlg::OnClick_TransferMaster() {
    NOkMessageBox::OpenNotice("Message_Common_ComingSoon");
    OnClick_Close();
}

void NPanelGuildMemberOptDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildMemberOptDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 480, 520);
        dialog->m_TxUserName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxUserName", 210.0f));
        dialog->m_TxUserGrade =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxUserGrade", 170.0f));
        // The action buttons are all created at 0, 0 under this object and rely on the grid to
        // space them 64 apart.
        eng::SceneObject* gridObject = NMessageBoxSlots::AddChild(root, "Grid", 0.0f, 100.0f);
        auto* grid = gridObject->AddComponent<eng::GuiGrid>();
        grid->SetCellHeight(64.0f);
        dialog->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        // Returns the button's owning object, not the button component, so that showing or hiding
        // it affects the whole entry.
        auto button = [&](const char* name, const char* operation, const char* text) {
            return eng::Ref<eng::SceneObject>(
                &NMessageBoxSlots::AddButton(*gridObject, name, 0.0f, 0.0f, dialog, operation, text)
                     ->Owner());
        };
        dialog->m_BtnItemToUser = button("Btn_ItemToUser", "OnClick_ItemToUser", "Label_Guild_ItemSend");
        dialog->m_BtnGradeToMaster =
            button("Btn_GradeToMaster", "OnClick_NominateMaster", "Label_Guild_NominateMaster");
        dialog->m_BtnGradeToSubMaster =
            button("Btn_GradeToSubMaster", "OnClick_NominateSubMaster", "Label_Guild_NominateSubMaster");
        dialog->m_BtnGradeToNormal =
            button("Btn_GradeToNormal", "OnClick_DismissSubMaster", "Label_Guild_DismissSubMaster");
        dialog->m_BtnDeportation =
            button("Btn_Deportation", "OnClick_Deportation", "Label_Guild_Deportation");
        // The reference isn't kept, because the update never changes this button's visibility.
        button("Btn_GoldSend", "OnClick_GoldSend", "Label_Guild_GoldSend");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 210.0f, 230.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
