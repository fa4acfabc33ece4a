/*
 * Keeps the own guild's information block in step with NGuildInven: Start asks for the record, and
 * each redraw looks it up afresh by m_GuildSeq before handing over to the base class.
 */
#include "client/guild/lobby/NGuildInfoGui.h"

#include "client/model/guild/NGuildInven.h"

void NGuildInfoGui::Awake() {
    NUpdateGuildInfoGui::Awake();
    sm_Instance = eng::Ref<NGuildInfoGui>(this);
}

void NGuildInfoGui::Start() {
    NUpdateGuildInfoGui::Start();
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild) {
        return;
    }
    // A request's reply redraws the block; a record already current is drawn at the frame's end.
    if (!guild->Request_GuildInfo(guild->m_GuildSeq, false)) {
        StartTask(RedrawAtFrameEnd(), "RedrawAtFrameEnd");
    }
    if (guild->GuildGrade() == NGuildGrade::SubMaster) {
        guild->Request_GuildSubMasterPermission();
    }
}

void NGuildInfoGui::OnDestroy() {
    NUpdateGuildInfoGui::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildInfoGui::UpdateGui_GuildInfomation() {
    if (const NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        const NetGuildInfo* own = guild->Find_NetGuildInfo(guild->m_GuildSeq);
        // A guild the store does not hold is passed on as nullopt, so an earlier record is not
        // kept in its place.
        SetBaseInfo(own ? std::optional<NetGuildInfo>(*own) : std::nullopt);
    }
    // Comes last, so that the base redraws with the record just set.
    NUpdateGuildInfoGui::UpdateGui_GuildInfomation();
}

eng::Task NGuildInfoGui::RedrawAtFrameEnd() {
    co_await eng::EndOfFrame{};
    UpdateGui_GuildInfomation();
}
