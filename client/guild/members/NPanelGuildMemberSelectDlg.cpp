/*
 * Runs a member list that keeps itself fresh while it is open. Start asks the guild store for the
 * members of the player's own guild and draws at once if no request was made. Update then compares
 * the store's timestamp with server time each frame and asks again once the wait has passed.
 * Drawing and row building come from the base frame.
 */
#include "client/guild/members/NPanelGuildMemberSelectDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NPanelGuildMemberSelectDlg::Awake() {
    NGuildMemberFrameGui::Awake();
    sm_NPanelGuildMemberSelectDlg = eng::Ref<NPanelGuildMemberSelectDlg>(this);
}

void NPanelGuildMemberSelectDlg::Start() {
    NGuildMemberFrameGui::Start();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // A true result leaves the drawing for later; false means this call must draw what the store
    // already holds.
    if (guilds && guilds->MyGuildInst() && !guilds->Request_GuildMemberList(guilds->m_GuildSeq, false)) {
        UpdateGuildMemberFrameGui();
    }
}

void NPanelGuildMemberSelectDlg::Update() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (own && own->m_Dirty_Members_Time.Add(NGuildInven::MemberListWait) <= NSession::ServerNow()) {
        guilds->Request_GuildMemberList(guilds->m_GuildSeq, false);
    }
}

void NPanelGuildMemberSelectDlg::OnDestroy() {
    NGuildMemberFrameGui::OnDestroy();
    // A newer dialog may have taken the reference, which must then stay.
    if (sm_NPanelGuildMemberSelectDlg.Get() == this) {
        sm_NPanelGuildMemberSelectDlg.Reset();
    }
}

void NPanelGuildMemberSelectDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildMemberSelectDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 720, 620);
        BuildList(root, *dialog);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 330.0f, 290.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
