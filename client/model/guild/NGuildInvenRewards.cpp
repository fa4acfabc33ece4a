// The guild store's daily attendance, reward state and gold.
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"

namespace {

const eng::TimeSpan kGoldInfoWait = eng::TimeSpan::FromMinutes(1);

}  // namespace

bool NGuildInven::Request_Guild_AttendenceAndRewardInfo(bool bForce) {
    NSession* session = NSession::sm_Session();
    const eng::DateTime now = NSession::ServerNow();
    // The whole calendar date: the same day number a month later is another day.
    const bool newDay = LastRewardTime.Date() != now.Date();
    if (!m_Dirty_Attend && newDay) {
        m_Dirty_Attend = true;
    }
    if (!m_Dirty_GuildRewardInfo && newDay) {
        m_Dirty_GuildRewardInfo = true;
    }
    bool sent = false;
    if (m_Dirty_Attend || m_Dirty_GuildRewardInfo) {
        LastRewardTime = now;
    }
    if (m_Dirty_Attend) {
        m_Dirty_Attend = false;
        if (session) {
            session->StartTask(session->Process_GuildAttendence(), "Process_GuildAttendence");
        }
        sent = true;
    }
    if (m_Dirty_GuildRewardInfo || bForce) {
        m_Dirty_GuildRewardInfo = false;
        if (session) {
            session->StartTask(session->Process_GuildRewardInfo(), "Process_GuildRewardInfo");
        }
        sent = true;
    }
    return sent;
}

bool NGuildInven::Request_GuildGoldInfoUpdate(bool bImmediately) {
    const eng::DateTime now = NSession::ServerNow();
    if (!bImmediately) {
        if (now - LastGuildGoldInfoTime > kGoldInfoWait) {
            m_Dirty_GuildGoldInfoUpdate = true;
        }
        if (!m_Dirty_GuildGoldInfoUpdate) {
            return false;
        }
    }
    LastGuildGoldInfoTime = now;
    m_Dirty_GuildGoldInfoUpdate = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildGoldInfo(), "Process_GuildGoldInfo");
    }
    return true;
}

std::uint8_t NGuildInven::GetSendGoldCount() {
    NGuildInstance* own = MyGuildInst();
    if (!HaveAuthority(NGuildAuthority::Gold) || !own) {
        return 0;
    }
    const NetGuildMemberInfo* mine = own->FindMember(NUserInstance::sm_Instance->UserSeq());
    return mine ? mine->gold_send_cnt : 0;
}

void NGuildInven::SetSendGoldCount(std::uint8_t sendGold) {
    NGuildInstance* own = MyGuildInst();
    if (!HaveAuthority(NGuildAuthority::Gold) || !own) {
        return;
    }
    if (NetGuildMemberInfo* mine = own->FindMember(NUserInstance::sm_Instance->UserSeq())) {
        mine->gold_send_cnt = sendGold;
    }
}
