/*
 * Lets a guild's leaders edit the join conditions and the introduction, set the sub-masters'
 * rights, and close or leave the guild. The widgets are filled from the guild record, and edits
 * stay in the dialog until an apply button compares or collects them and starts a session task.
 * Rights are checked when a control is touched and again when the guild information is applied.
 * Closing and leaving pass through a yes/no box that calls back by operation name.
 * RegisterTemplate builds lists whose order the page, auto-registration and permission code relies
 * on.
 */
#include "client/guild/members/NPanelGuildManagementDlg.h"

#include "client/data/NBadWordManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NPlayerText.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/lobby/NGuildRequestRecieveFrameGui.h"
#include "client/guild/members/NPanelGuildMemberDlg.h"
#include "client/heroes/GameSort.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextCollator.h"
#include "engine/text/TextFormat.h"

namespace {

bool ManagementHasAuthority(NGuildAuthority authority) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // Without guild data the answer is no, so callers refuse rather than allow.
    return guilds && guilds->HaveAuthority(authority);
}

// Through the servers' rule set: a forbidden word, a control character or a text too long.
bool ManagementForbidden(std::string_view text) {
    return NPlayerText::Check(NPlayerTextKind::GuildIntro, text, NBadWordManager::sm_Instance.Get()) !=
           NPlayerTextFault::None;
}

bool ManagementToggleOn(const std::vector<eng::Ref<eng::GuiToggle>>& toggles, std::size_t at) {
    // An index past the end or an unset toggle reads as off, so a template with fewer toggles
    // works with the same callers.
    return at < toggles.size() && toggles[at] && toggles[at]->Value();
}

void ManagementSetToggle(const std::vector<eng::Ref<eng::GuiToggle>>& toggles, std::size_t at, bool on) {
    if (at < toggles.size() && toggles[at]) {
        toggles[at]->Set(on);
    }
}

}  // namespace

void NPanelGuildManagementDlg::Awake() {
    NGuiBase::Awake();
    // Published on waking, so other code can reach the open dialog through sm_Instance.
    sm_Instance = eng::Ref<NPanelGuildManagementDlg>(this);
}

void NPanelGuildManagementDlg::Start() {
    NGuiBase::Start();
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        // Asks for the pending join requests, then fills the dialog at once from the guild record
        // already held, without waiting for the answer.
        guilds->Request_GuildJoinReqRecvList();
    }
    UpdateGuildManagementDlg();
}

void NPanelGuildManagementDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only if it still points here: a newer dialog may have registered itself before this
    // one is destroyed, and must stay reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // A member accepted while the dialog was open comes with a fresh member list.
    // Only through a session that still exists: closing never makes one.
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (m_UpdateDirty_MemberNotify && guilds && guilds->MyGuildInst() && NSession::Existing()) {
        guilds->Request_GuildMemberList(guilds->m_GuildSeq, true);
    }
}

// Puts the guild's stored values back into the dialog, which also drops level, battle,
// introduction and auto-registration edits not yet applied. Without a guild of one's own, nothing
// changes.
void NPanelGuildManagementDlg::UpdateGuildManagementDlg() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (!own) {
        return;
    }
    const bool master = guilds->GuildGrade() == NGuildGrade::Master;
    // The two buttons exclude each other: the master may close the guild but not leave it, and
    // other members see just the button to leave.
    if (eng::SceneObject* secede = m_btnSecede.Get()) {
        secede->SetActive(!master);
    }
    if (eng::SceneObject* closure = m_btnClosure.Get()) {
        closure->SetActive(master);
    }
    const NetGuildInfo& info = own->BaseInfo();
    SetGuildJoinCondition_UserLevel(static_cast<int>(info.condition_user_level));
    SetGuildJoinCondition_Battle(static_cast<int>(info.condition_user_battle_point));
    ShowIntro(info.guild_intro);
    ResetAutoReg();
}

void NPanelGuildManagementDlg::ShowIntro(const std::string& intro) {
    // Through the input when there is one: the input keeps the text its label shows.
    if (eng::GuiInput* input = m_IntroInput.Get()) {
        input->SetValue(intro);
    } else if (eng::GuiLabel* label = m_TxGuildIntro.Get()) {
        // A member's text: printed as written, never read as markup, and read back as written.
        label->SetSupportEncoding(false);
        label->SetText(intro);
    }
}

// Sets the on/off pair back to the stored value. The first toggle stands for on and the second for
// off, so they are given opposite states.
void NPanelGuildManagementDlg::ResetAutoReg() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (!own) {
        return;
    }
    const bool autoreg = own->BaseInfo().guild_autoreg != 0;
    // Setting a toggle can call OnClick_ToggleAutoReg. The flag makes that handler return at once;
    // otherwise a refused player's reset would be taken for another click, with another reset and
    // notice.
    m_ResettingAutoReg = true;
    ManagementSetToggle(m_TgPublicList, 0, autoreg);
    ManagementSetToggle(m_TgPublicList, 1, !autoreg);
    m_ResettingAutoReg = false;
}

// Shows one page and hides the others, provided that its tab is on. In a move from tab 0 to tab 2,
// a call for tab 0 finds it off and returns false, so the order in which the two tabs report does
// not matter.
bool NPanelGuildManagementDlg::ShowPage(std::size_t page) {
    if (!ManagementToggleOn(m_TgFrameList, page)) {
        return false;
    }
    for (std::size_t i = 0; i < m_FrameList.size(); ++i) {
        if (eng::SceneObject* frame = m_FrameList[i].Get()) {
            frame->SetActive(i == page);
        }
    }
    return true;
}

void NPanelGuildManagementDlg::OnToggle_Authority() {
    // Page 2 is the authority page by its place in the template's lists. A false result means the
    // tab is not the chosen one, and nothing is requested.
    if (!ShowPage(2)) {
        return;
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // When the request returns false, the toggles are filled here from the permissions already
    // held.
    if (guilds && !guilds->Request_GuildSubMasterPermission()) {
        UpdateGuildSubMasterPermission();
    }
}

void NPanelGuildManagementDlg::UpdateGuildSubMasterPermission() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return;
    }
    const NetGuildPermission& permission = guilds->GuildPermission();
    for (std::size_t i = 0; i < PermissionFlags.size(); ++i) {
        // Toggle and flag are paired by index through a table of member pointers, so the toggle
        // list must keep the order of PermissionFlags. A swapped pair would show one right under
        // another's caption.
        ManagementSetToggle(m_TgAuthorityList, i, permission.*PermissionFlags[i]);
    }
}

// The reverse of UpdateGuildSubMasterPermission, through the same table: it reads the toggles as
// they stand now, applied or not. A missing toggle gives a right that is off.
NetGuildPermission NPanelGuildManagementDlg::TogglePermission() const {
    NetGuildPermission permission;
    for (std::size_t i = 0; i < PermissionFlags.size(); ++i) {
        permission.*PermissionFlags[i] = ManagementToggleOn(m_TgAuthorityList, i);
    }
    return permission;
}

void NPanelGuildManagementDlg::SetGuildJoinCondition_UserLevel(int joinUserLevel) {
    // The number is kept beside the label because OnClick_GuildInfoEdit compares and sends this
    // field, not the printed text. Nothing reaches the server from here.
    m_JoinUserLevel = joinUserLevel;
    if (eng::GuiLabel* label = m_TxJoinUserLevel.Get()) {
        label->SetText(
            joinUserLevel < 1
                ? NUtil::Localize("Label_None")
                : eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Condition_Level"), joinUserLevel));
    }
}

void NPanelGuildManagementDlg::SetGuildJoinCondition_Battle(int joinBattle) {
    // Works as the level does: the field holds the pending value, and a battle value below 1 is
    // shown as no condition.
    m_JoinBattle = joinBattle;
    if (eng::GuiLabel* label = m_TxJoinBattle.Get()) {
        label->SetText(joinBattle < 1 ? NUtil::Localize("Label_None")
                                      : eng::TextFormat::Format(
                                            NUtil::Localize("Fomat_Guild_Condition_Battle"), joinBattle));
    }
}

void NPanelGuildManagementDlg::OpenCondition(const char* path) {
    // The right is checked before the dialog opens, so a player without it never gets to pick a
    // value that applying would refuse.
    if (!ManagementHasAuthority(NGuildAuthority::JoinCondition)) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
        return;
    }
    if (NGuildManager* manager = NGuildManager::sm_Instance.Get()) {
        manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelGuildManagementDlg::OnClick_OpenGuildJoinUserLevelDlg() {
    OpenCondition(NGuildGuiPaths::kLevelConditionDlg);
}

void NPanelGuildManagementDlg::OnClick_OpenGuildJoinBattleDlg() {
    OpenCondition(NGuildGuiPaths::kBattleConditionDlg);
}

void NPanelGuildManagementDlg::OnClick_ToggleAutoReg() {
    if (m_ResettingAutoReg) {
        return;
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // With the right, the toggle simply stays as clicked. It is read later, when the guild
    // information is applied.
    if (guilds && guilds->MyGuildInst() && ManagementHasAuthority(NGuildAuthority::JoinCondition)) {
        return;
    }
    // The stored state is restored before the notice, so the refused choice does not remain
    // visible behind it.
    ResetAutoReg();
    NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
}

void NPanelGuildManagementDlg::OnSubmit_ChangeGuildIntro() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    // An allowed text stays in the input, and submitting it sends nothing; OnClick_GuildInfoEdit
    // does that.
    if (own && ManagementHasAuthority(NGuildAuthority::Notice)) {
        return;
    }
    if (own) {
        // A player without the notice right gets the stored introduction back in place of what was
        // typed.
        ShowIntro(own->BaseInfo().guild_intro);
    }
    NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
}

// Compares the dialog with the guild record and sends the differences in one request. The edit has
// two groups, join conditions and introduction, each with its own right. A refusal in either one
// ends the call, so half of a mixed edit is never sent.
void NPanelGuildManagementDlg::OnClick_GuildInfoEdit() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (!own) {
        return;
    }
    const NetGuildInfo& current = own->BaseInfo();
    // Starts from default values. Only a changed group is filled in, and the two flags passed with
    // the edit tell which groups those are.
    NetGuildInfo edit;
    const bool autoreg = ManagementToggleOn(m_TgPublicList, 0);
    // The three conditions count as one group. If the record holds level 10 and the dialog 15, the
    // battle value and auto-registration are sent along with the 15 even though they are
    // unchanged.
    const bool conditionsChanged = static_cast<int>(current.condition_user_level) != m_JoinUserLevel ||
                                   static_cast<int>(current.condition_user_battle_point) != m_JoinBattle ||
                                   (current.guild_autoreg != 0) != autoreg;
    if (conditionsChanged) {
        if (!ManagementHasAuthority(NGuildAuthority::JoinCondition)) {
            NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION_JOIN_CONDITION");
            return;
        }
        // Negative values are raised to 0 before the cast; otherwise -1 would become 4294967295 as
        // an unsigned condition.
        edit.condition_user_level = static_cast<std::uint32_t>(std::max(m_JoinUserLevel, 0));
        edit.condition_user_battle_point = static_cast<std::uint32_t>(std::max(m_JoinBattle, 0));
        edit.guild_autoreg = autoreg ? 1 : 0;
    }
    // Read from the label, which holds the text shown. Without a label the text is empty and the
    // introduction counts as unchanged, so a missing widget cannot erase it.
    const eng::GuiLabel* intro = m_TxGuildIntro.Get();
    const std::string text = intro ? intro->Text() : std::string();
    const bool introChanged =
        intro && GameSort::SortTool::NameCollator().Compare(text, current.guild_intro) != 0;
    // A refused text holds back the join conditions too, since this returns before anything is
    // sent.
    if (ManagementForbidden(text)) {
        NOkMessageBox::OpenNotice("Message_Guild_Create_NemeErr5");
        return;
    }
    if (introChanged) {
        if (!ManagementHasAuthority(NGuildAuthority::Notice)) {
            NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION_NOTICE");
            return;
        }
        edit.guild_intro = text;
        // The current notice goes along with the new introduction, because the edit would
        // otherwise carry an empty notice in the same group.
        edit.guild_notice = current.guild_notice;
    }
    // Reached with nothing to send, the player is told so and no request is made.
    if (!conditionsChanged && !introChanged) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION_NO_CHANGE");
        return;
    }
    // Uses a session that is already there and does not create one; without it the click has no
    // effect.
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildInfoEdit(edit, conditionsChanged, introChanged, false));
    }
}

void NPanelGuildManagementDlg::OnClick_GuildPermission() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // Holding a delegated right is not enough here: sub-masters cannot edit the permissions that
    // apply to themselves.
    if (guilds && guilds->GuildGrade() != NGuildGrade::Master) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
        return;
    }
    if (NSession* session = NSession::Existing()) {
        // Sends the full set of flags, not a difference, so toggles the player left alone are sent
        // with their shown state.
        session->StartTask(session->Process_GuildSubMasterPermissionEdit(TogglePermission()));
    }
}

void NPanelGuildManagementDlg::OnClick_Closure() {
    // An empty refusal means closing is allowed. Otherwise the string is the key of the notice,
    // and the question is not asked.
    if (const std::string refusal = NPanelGuildMemberDlg::ClosureRefusal(); !refusal.empty()) {
        NOkMessageBox::OpenNotice(refusal);
        return;
    }
    // Nothing is sent yet. The box receives this dialog and the operation's name, so renaming
    // Send_Closure means changing the string as well.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_GuildClosure"),
                                          NMessageBoxSlots::MakeRecord(this, "Send_Closure"), std::nullopt);
}

void NPanelGuildManagementDlg::Send_Closure() {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildClosure());
    }
    // The dialog closes straight after the task is started, without waiting for its result, and
    // also when there was no session to start it on.
    OnClick_Close();
}

void NPanelGuildManagementDlg::OnClick_Secede() {
    // Same pattern as closing the guild, with the refusal rules for leaving: a non-empty key ends
    // the attempt before the question.
    if (const std::string refusal = NPanelGuildMemberDlg::SecedeRefusal(); !refusal.empty()) {
        NOkMessageBox::OpenNotice(refusal);
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_GuildSecede"),
                                          NMessageBoxSlots::MakeRecord(this, "Send_Secede"), std::nullopt);
}

// Runs as the answer to the question opened by OnClick_Secede, and likewise closes the dialog
// without waiting for the server.
void NPanelGuildManagementDlg::Send_Secede() {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildSecede());
    }
    OnClick_Close();
}

void NPanelGuildManagementDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildManagementDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 760, 620);
        // The three arrays run in parallel, and their order fixes the page numbers: 0 for
        // requests, 1 for join settings, 2 for authority. Moving an entry means changing the
        // numbers given to ShowPage.
        const char* tabs[] = {"OnToggle_RequestFrame", "OnToggle_JoinSetting", "OnToggle_Authority"};
        const char* pages[] = {"RequestFrame", "JoinSettingFrame", "AuthorityFrame"};
        const char* captions[] = {"Label_Guild_Page_Requests", "Label_Guild_Page_JoinSetting",
                                  "Label_Guild_Page_Authority"};
        std::vector<eng::SceneObject*> frames;
        for (int i = 0; i < 3; ++i) {
            eng::GuiToggle* tab = NMessageBoxSlots::AddToggle(root, std::string("Tg_") + pages[i],
                                                              -240.0f + 160.0f * i, 270.0f, 7, captions[i]);
            tab->onChange.emplace_back(dialog, tabs[i]);
            dialog->m_TgFrameList.emplace_back(tab);
            eng::SceneObject* frame = NMessageBoxSlots::AddChild(root, pages[i], 0.0f, 0.0f);
            // The first frame starts visible, to agree with the first tab, which is set to start
            // active after the loop.
            frame->SetActive(i == 0);
            dialog->m_FrameList.emplace_back(frame);
            frames.push_back(frame);
        }
        dialog->m_TgFrameList[0]->SetStartsActive(true);
        // The request page is the received-requests list of the guild lobby's room.
        NGuildRequestRecieveFrameGui::AddTo(*frames[0]);
        eng::SceneObject& join = *frames[1];
        // Index 0 is built as "on" and index 1 as "off", the order that ResetAutoReg writes and
        // OnClick_GuildInfoEdit reads.
        for (int i = 0; i < 2; ++i) {
            eng::GuiToggle* reg = NMessageBoxSlots::AddToggle(join, i == 0 ? "Tg_AutoRegOn" : "Tg_AutoRegOff",
                                                              -120.0f + 240.0f * i, 180.0f, 8,
                                                              i == 0 ? "Label_Guild_AutoRegOn" : "Label_Guild_AutoRegOff");
            // Both toggles report to the same handler, which is why it does not ask which of them
            // was clicked.
            reg->onChange.emplace_back(dialog, "OnClick_ToggleAutoReg");
            dialog->m_TgPublicList.emplace_back(reg);
        }
        dialog->m_TxJoinUserLevel = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(join, "TxJoinUserLevel", -120.0f, 100.0f, 200));
        dialog->m_TxJoinBattle =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(join, "TxJoinBattle", 120.0f, 100.0f, 200));
        NMessageBoxSlots::AddButton(join, "Btn_JoinUserLevel", -120.0f, 50.0f, dialog,
                                    "OnClick_OpenGuildJoinUserLevelDlg", "Label_Guild_JoinLevel");
        NMessageBoxSlots::AddButton(join, "Btn_JoinBattle", 120.0f, 50.0f, dialog,
                                    "OnClick_OpenGuildJoinBattleDlg", "Label_Guild_JoinBattle");
        eng::SceneObject* intro = NMessageBoxSlots::AddChild(join, "InputIntro", 0.0f, -40.0f);
        auto* area = intro->AddComponent<eng::GuiSprite>();
        area->SetDimensions(580, 60);
        area->SetCollider(true);
        auto* input = intro->AddComponent<eng::GuiInput>();
        // The limit applies while typing; the whole text is checked once more by
        // ManagementForbidden when applied.
        input->SetCharacterLimit(NConstantsCS::GuildSetting::Guild_Intro_Length_Max);
        input->onSubmit.emplace_back(dialog, "OnSubmit_ChangeGuildIntro");
        eng::GuiLabel* label = NMessageBoxSlots::AddLabelAt(*intro, "TxGuildIntro", 0.0f, 0.0f, 560);
        // Ties the label to the input, so text set through the input in ShowIntro is what
        // OnClick_GuildInfoEdit later reads from the label.
        input->SetLabel(label);
        dialog->m_IntroInput = eng::Ref<eng::GuiInput>(input);
        dialog->m_TxGuildIntro = eng::Ref<eng::GuiLabel>(label);
        NMessageBoxSlots::AddButton(join, "Btn_GuildInfoEdit", 0.0f, -200.0f, dialog, "OnClick_GuildInfoEdit",
                                    "Label_Guild_Apply");
        eng::SceneObject& authority = *frames[2];
        // Names and captions share one index, and the same index selects the entry in
        // PermissionFlags. A new right has to take the same place in all three, and the loop count
        // must grow with them.
        static const char* const names[] = {"Tg_Deportation", "Tg_JoinCondition", "Tg_Join",   "Tg_SendTroop",
                                            "Tg_Laboratory",  "Tg_Dungeon",       "Tg_Notice", "Tg_Gold"};
        static const char* const rights[] = {
            "Label_Guild_Permission_Deportation", "Label_Guild_Permission_JoinCondition",
            "Label_Guild_Permission_Join",        "Label_Guild_Permission_SendTroop",
            "Label_Guild_Permission_Laboratory",  "Label_Guild_Permission_Dungeon",
            "Label_Guild_Permission_Notice",      "Label_Guild_Permission_Gold"};
        // Two columns, filled row by row. For i = 5 the column is 1 and the row 2, which puts
        // "Tg_Dungeon" at x = 200, y = 60.
        for (int i = 0; i < 8; ++i) {
            dialog->m_TgAuthorityList.emplace_back(NMessageBoxSlots::AddToggle(
                authority, names[i], -200.0f + 400.0f * (i % 2), 180.0f - 60.0f * (i / 2), 0, rights[i]));
        }
        NMessageBoxSlots::AddButton(authority, "Btn_GuildPermission", 0.0f, -200.0f, dialog,
                                    "OnClick_GuildPermission", "Label_Guild_Apply");
        // This button and the next are kept as objects so that UpdateGuildManagementDlg can show
        // one and hide the other by grade.
        dialog->m_btnClosure = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_Closure", -280.0f, -280.0f, dialog, "OnClick_Closure",
                                         "Label_Guild_Closure")
                 ->Owner());
        dialog->m_btnSecede = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_Secede", -120.0f, -280.0f, dialog, "OnClick_Secede",
                                         "Label_Guild_Secede")
                 ->Owner());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 350.0f, 290.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
