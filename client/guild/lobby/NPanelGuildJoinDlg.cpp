/*
 * Sets up the two tabs of a player without a guild, one for recommended guilds and one for join
 * requests already sent. Each tab registers itself as the current instance and asks the guild
 * inventory for its data when it starts. The lists themselves are drawn by frame components that
 * the templates attach to child objects.
 */
#include "client/guild/lobby/NPanelGuildJoinDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/lobby/NGuildLobbyTemplates.h"
#include "client/guild/lobby/NGuildRecommendFrameGui.h"
#include "client/guild/lobby/NGuildRequestFrameGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NPanelGuildJoinDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildJoinDlg>(this);
}

void NPanelGuildJoinDlg::Start() {
    NGuiBase::Start();
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // A false result means there is no request to wait for, so the list is drawn at once from what
    // the inventory holds. After a true result nothing is drawn here.
    if (guild && !guild->Request_GuildRecommendList()) {
        if (NGuildRecommendFrameGui* list = m_RecommendFrame.Get()) {
            list->UpRecommendFrameGui();
        }
    }
}

void NPanelGuildJoinDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Leaves the reference alone if another join tab has registered itself in the meantime.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildJoinDlg::RegisterTemplate() {
    NObjectTemplate::Register(NGuildGuiPaths::kJoinDlg, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildJoinDlg>();
        eng::SceneObject* frame = NMessageBoxSlots::AddChild(root, "RecommendFrame", 0.0f, -40.0f);
        auto* list = frame->AddComponent<NGuildRecommendFrameGui>();
        NGuildRecommendFrameGui::AddParts(*frame, *list);
        // Start reaches the list through this reference, so without it the immediate redraw would
        // be skipped.
        dialog->m_RecommendFrame = eng::Ref<NGuildRecommendFrameGui>(list);
    });
}

void NPanelGuildRequestDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildRequestDlg>(this);
}

void NPanelGuildRequestDlg::Start() {
    NGuiBase::Start();
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        // The result is not used: unlike the join tab, this one does no drawing of its own in
        // Start.
        guild->Request_GuildJoinReqList();
    }
}

void NPanelGuildRequestDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // The same ownership test as in the join tab, on this class's own instance.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildRequestDlg::RegisterTemplate() {
    NObjectTemplate::Register(NGuildGuiPaths::kRequestDlg, "UI", [](eng::SceneObject& root) {
        // The dialog keeps no reference to its list, so the component pointer is not needed here.
        root.AddComponent<NPanelGuildRequestDlg>();
        eng::SceneObject* frame = NMessageBoxSlots::AddChild(root, "RequestFrame", 0.0f, -40.0f);
        auto* list = frame->AddComponent<NGuildRequestFrameGui>();
        NGuildLobbyTemplates::AddRows(*frame, *list, NGuildRequestObjGui::kPath, 100.0f, 0.0f, 100.0f);
    });
}
