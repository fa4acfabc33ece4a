// The operations of NGuildInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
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
