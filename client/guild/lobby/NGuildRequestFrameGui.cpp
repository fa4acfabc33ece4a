/*
 * Draws the join requests the player has sent and lets the player cancel one or open its guild's
 * detail. The list rebuilds its rows from the requests in NGuildInven, gives each row its own copy
 * of the record and has it draw at once. Cancelling takes two steps: the click opens a yes/no box,
 * and the box's answer calls back into the row, which starts the session's task. A row without a
 * record draws nothing and sends nothing.
 */
#include "client/guild/lobby/NGuildRequestFrameGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NYNMessageBox.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/guild/lobby/NGuildSRObjectGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NGuildRequestObjGui::UpdateGui() {
    if (!m_ReqInfo) {
        return;
    }
    const NetGuildJoinReqInfo& info = *m_ReqInfo;
    // A refusal changes four things together: the master's name gives way to the refusal text, the
    // button reads confirm instead of cancel, the reject mark shows, and the rest of the guild's
    // data stays as for a pending request.
    const bool refused = info.is_reject != 0;
    NGuildScreenParts::SetText(m_MasetName, refused
                                                ? NUtil::Localize("Label_Guild_Reject")
                                                : eng::GuiLabel::EscapeMarkup(info.guild_master_nickname));
    // The level is worked out from the guild's points, not sent as such; level 5 and the name
    // Wolves give "Lv.5 Wolves". Only the name is escaped, since it is free text going into a
    // markup label.
    NGuildScreenParts::SetText(
        m_GuildName,
        eng::TextFormat::Format(
            "{0} {1}", eng::TextFormat::Format("Lv.{0}", NDataManager::GetGuildLevel(info.guild_point)),
            eng::GuiLabel::EscapeMarkup(info.guild_name)));
    NGuildScreenParts::SetText(m_GuildIntro, eng::GuiLabel::EscapeMarkup(info.guild_intro));
    // Rank 0 means unranked: this label shows "-" and RankMoveText leaves the one below it empty.
    NGuildScreenParts::SetText(mGuildRank, info.rank == 0 ? "-" : std::to_string(info.rank));
    NGuildScreenParts::SetText(mGuildLastRank, NGuildSRObjectGui::RankMoveText(info.rank, info.lastWeekRank));
    NGuildScreenParts::SetText(m_labelCancleBtn,
                               NUtil::Localize(refused ? "Label_Common_Confirm" : "Label_Common_Cancel"));
    if (eng::SceneObject* reject = m_objReject.Get()) {
        reject->SetActive(refused);
    }
    if (NGuildMark* mark = m_GuildMark.Get()) {
        mark->InitGuildMark(std::vector<int>{info.guild_mark_layer1, info.guild_mark_layer2});
    }
    NGuildSRObjectGui::DrawTier(info.guild_war_lp, m_GuildTierEmblem.Get(), m_GuildTireNum.Get());
}

eng::Task NGuildRequestObjGui::UpdateGuiCo() {
    co_await eng::EndOfFrame{};
    UpdateGui();
}

void NGuildRequestObjGui::OnClick_Cancel() {
    // Yes runs Notify_Cancel by its operation name, so the string must match the entry in
    // ENG_OPERATIONS. A refused row takes the same path; just its button text differs.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("CancelGuildJoin"),
                                  this, "Notify_Cancel", nullptr, "");
}

void NGuildRequestObjGui::Notify_Cancel() {
    NSession* session = NSession::Existing();
    if (m_ReqInfo && session) {
        session->StartTask(session->Process_GuildJoinReqCancle(m_ReqInfo->guild_seq));
    }
}

void NGuildRequestObjGui::OnClick_Infomation() {
    if (m_ReqInfo) {
        NGuildSRObjectGui::OpenDetail(m_ReqInfo->guild_seq);
    }
}

void NGuildRequestFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NGuildRequestFrameGui>(this);
}

void NGuildRequestFrameGui::Start() {
    NAddScrollViewItem::Start();
    UpdateRequestFrameGui();
}

void NGuildRequestFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // Cleared only while it still points here, so a list that has since taken over the reference
    // keeps it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildRequestFrameGui::UpdateRequestFrameGui() {
    ClearScrollView();
    if (const NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        for (const NetGuildJoinReqInfo& request : guild->Requests()) {
            eng::SceneObject* object = AddItem(mChildPrefab, false);
            if (NGuildRequestObjGui* row = object ? object->GetComponent<NGuildRequestObjGui>() : nullptr) {
                // The record must be set before the draw, because UpdateGui returns at once while
                // it is empty.
                row->m_ReqInfo = request;
                row->UpdateGui();
            }
        }
    }
    ResetPosition();
}
