/*
 * Runs the member tab: it asks NGuildInven for the member list, counts down to the next refresh,
 * and handles leaving and closing the guild. Awake, Start and the countdown in Update go through
 * the same list request. The two clicks first test a static refusal function, then ask a yes/no
 * question, and the Send methods start the session task once the player agrees.
 */
#include "client/guild/members/NPanelGuildMemberDlg.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

// Publishes the instance before the first list request, so code that looks the dialog up through
// sm_Instance can already find it.
void NPanelGuildMemberDlg::Awake() {
    NGuildMemberFrameGui::Awake();
    sm_Instance = eng::Ref<NPanelGuildMemberDlg>(this);
    UpdateGui();
}

void NPanelGuildMemberDlg::Start() {
    NGuildMemberFrameGui::Start();
    UpdateGui();
}

void NPanelGuildMemberDlg::OnDestroy() {
    NGuildMemberFrameGui::OnDestroy();
    // Cleared only if it still points here: a newer dialog may have replaced it in its own Awake,
    // and that reference must survive this one's destruction.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Does nothing until the player's own guild is known. The list is drawn here only when the request
// returns false; on true the drawing is left to whoever handles the new list.
void NPanelGuildMemberDlg::UpdateGui() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->MyGuildInst()) {
        return;
    }
    if (!guilds->Request_GuildMemberList(guilds->m_GuildSeq, false)) {
        UpdateGuildMemberFrameGui();
    }
}

// Shows the time left until the member list may be asked for again, and asks once it has run out.
// The due time is recomputed from m_Dirty_Members_Time on each call, so the countdown restarts by
// itself when that time moves forward.
void NPanelGuildMemberDlg::Update() {
    eng::GuiLabel* label = m_TxReflashTime.Get();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (!label || !own) {
        return;
    }
    const eng::DateTime due = own->m_Dirty_Members_Time.Add(NGuildInven::MemberListWait);
    const eng::DateTime now = NSession::ServerNow();
    // If the wait were 60 seconds and the list was marked at 12:00:00, then 12:00:45 shows 15
    // seconds left, while 12:01:00 is no longer before the due time and goes on to the request.
    if (due > now) {
        label->SetText(NUtil::GetTimeString(due - now) + NUtil::Localize("Label_Guild_RefreshTime"));
        return;
    }
    label->SetText("");
    guilds->Request_GuildMemberList(guilds->m_GuildSeq, false);
}

// Returns a text key, or an empty string when leaving may be asked for. The master is tested
// first, so a master in a guild held by war hears about the mastership, not the war.
std::string NPanelGuildMemberDlg::SecedeRefusal() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && guilds->GuildGrade() == NGuildGrade::Master) {
        return "Message_MasterIsNotSecede";
    }
    if (guilds && NGuildInven::MembershipHeldByWar(guilds->WarState())) {
        return "ERROR_GUILD_SECEDE_GUILD_WAR_STATE";
    }
    return "";
}

// Returns a text key, or an empty string when closing may be asked for. The order decides which
// reason is heard: in a guild held by war even an ordinary member gets the war message, and the
// grade is tested only after that.
std::string NPanelGuildMemberDlg::ClosureRefusal() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (own && NGuildInven::MembershipHeldByWar(own->War_State())) {
        return "Message_GuildWarIsNotClosure";
    }
    if (!guilds || guilds->GuildGrade() != NGuildGrade::Master) {
        return "ERROR_GUILD_PERMISSION";
    }
    // The count includes the master, so 1 means the master is alone and may close the guild, while
    // 2 is refused.
    if (own && own->BaseInfo().guild_membercnt > 1) {
        return "Message_NotGuildClosure";
    }
    return "";
}

void NPanelGuildMemberDlg::OnClick_Secede() {
    if (const std::string refusal = SecedeRefusal(); !refusal.empty()) {
        NOkMessageBox::OpenNotice(refusal);
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_GuildSecede"),
                                          NMessageBoxSlots::MakeRecord(this, "Send_Secede"), std::nullopt);
}

// Runs as the yes answer of the question above. Existing may give null, in which case nothing is
// sent.
void NPanelGuildMemberDlg::Send_Secede() {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildSecede());
    }
}

void NPanelGuildMemberDlg::OnClick_Closure() {
    if (const std::string refusal = ClosureRefusal(); !refusal.empty()) {
        NOkMessageBox::OpenNotice(refusal);
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_GuildClosure"),
                                          NMessageBoxSlots::MakeRecord(this, "Send_Closure"), std::nullopt);
}

void NPanelGuildMemberDlg::Send_Closure() {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildClosure());
    }
}

void NPanelGuildMemberDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildMemberDlg>();
        // The height of 620 belongs with the 310 subtracted below: half the height puts the
        // frame's top edge at kPageTop, so the two numbers must change together.
        NMessageBoxSlots::BuildFrame(root, *dialog, 720, 620);
        // The page stands under the guild scene's tab row, so that the tabs take their taps.
        root.SetLocalPosition({0.0f, NSceneGuildRootGui::kPageTop - 310.0f, 0.0f});
        BuildList(root, *dialog);
        dialog->m_TxReflashTime = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "TxReflashTime", 200.0f, -280.0f, 240));
        NMessageBoxSlots::AddButton(root, "Btn_Secede", -200.0f, -280.0f, dialog, "OnClick_Secede",
                                    "Label_Guild_Secede");
        NMessageBoxSlots::AddButton(root, "Btn_Closure", -60.0f, -280.0f, dialog, "OnClick_Closure",
                                    "Label_Guild_Closure");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 330.0f, 270.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
