/*
 * Searches for a guild by text and lists the one found. FindGuild starts the request on the
 * session; UpdateGuildFindFrameGui rebuilds the list from the record NGuildInven holds for
 * SearchInfo, so it shows one row at most.
 */
#include "client/guild/lobby/NGuildFindFrameGui.h"

#include "client/guild/lobby/NGuildSRObjectGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NGuildFindFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NGuildFindFrameGui>(this);
}

void NGuildFindFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildFindFrameGui::FindGuild(const std::string& find_tag) {
    NSession* session = NSession::Existing();
    if (!find_tag.empty() && session) {
        session->StartTask(session->Process_GuildSearch(find_tag));
    }
}

void NGuildFindFrameGui::UpdateGuildFindFrameGui() {
    UnActiveChild();
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // A SearchInfo of 0 stands for no result and is not looked up.
    const NetGuildInfo* found =
        guild && guild->SearchInfo != 0 ? guild->Find_NetGuildInfo(guild->SearchInfo) : nullptr;
    if (found) {
        eng::SceneObject* object = AddItem(mChildPrefab, false);
        if (NGuildSRObjectGui* row = object ? object->GetComponent<NGuildSRObjectGui>() : nullptr) {
            // The row draws from its own copy, so this has to come before the redraw.
            row->m_GuildInfo = *found;
            row->UpdateGuildSRObjGui();
        }
    }
    ResetPosition();
}
