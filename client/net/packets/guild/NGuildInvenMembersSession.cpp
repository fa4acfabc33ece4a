// The operations of NGuildInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>

namespace {

const eng::TimeSpan kRecommendWait = eng::TimeSpan::FromMinutes(1);
const eng::TimeSpan kHistoryWait = eng::TimeSpan::FromMinutes(1);
const eng::TimeSpan kMyInfoWait = eng::TimeSpan::FromMinutes(5);
const eng::TimeSpan kMemberNotifyWait = eng::TimeSpan::FromMinutes(5);

}  // namespace

bool NGuildInven::Request_GuildMemberList(std::uint64_t guild_seq, bool force) {
    NSession* session = NSession::sm_Session();
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    if (!session || !guild) {
        return false;
    }
    const eng::DateTime now = session->GetServerTimeNow();
    // Age alone makes the list stale, and only when strictly older than MemberListWait. The mark
    // and the time live on the guild's own record, so asking for one guild does not hold back an
    // ask for another.
    if (!guild->m_Dirty_Members && now - guild->m_Dirty_Members_Time > MemberListWait) {
        guild->m_Dirty_Members = true;
    }
    if (!guild->m_Dirty_Members && !force) {
        return false;
    }
    // Taken before the task starts, so a second unforced call made while the answer is still on
    // its way returns false instead of asking twice.
    guild->m_Dirty_Members = false;
    guild->m_Dirty_Members_Time = now;
    session->StartTask(session->Process_GuildMemberList(guild_seq), "Process_GuildMemberList");
    return true;
}

bool NGuildInven::Request_GuildJoinReqList() {
    // Sent requests matter only to a player without a guild, hence the test for 0;
    // Request_GuildJoinReqRecvList below has the opposite test. Neither has a timer: they ask
    // again only after the mark is set elsewhere.
    if (!NSession::sm_Session() || m_GuildSeq != 0 || !m_Dirty_GuildJoinReqList) {
        return false;
    }
    m_Dirty_GuildJoinReqList = false;
    StartTask(NSession::sm_Session()->Process_GuildJoinReqList(), "Process_GuildJoinReqList");
    return true;
}

bool NGuildInven::Request_GuildJoinReqRecvList() {
    if (m_GuildSeq == 0 || !m_Dirty_GuildJoinReqRecvList) {
        return false;
    }
    m_Dirty_GuildJoinReqRecvList = false;
    // The held requests are dropped at the time of asking, so the list is empty until the answer
    // fills it.
    _RequestRecvs.clear();
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildJoinReqRecvList(), "Process_GuildJoinReqRecvList");
    }
    return true;
}

bool NGuildInven::Request_GuildRecommendList() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    const eng::DateTime now = session->GetServerTimeNow();
    // The time is stamped only in this branch. With a last stamp of 12:00:00, a marked ask at
    // 12:00:40 goes out without moving it, and the next call at 12:01:00 goes out as well.
    if (now - LastRecommendTime >= kRecommendWait) {
        m_Dirty_Recommends = true;
        LastRecommendTime = now;
    } else if (!m_Dirty_Recommends) {
        return false;
    }
    m_Dirty_Recommends = false;
    session->StartTask(session->Process_GuildRecommendList(), "Process_GuildRecommendList");
    return true;
}

bool NGuildInven::Request_GuildRankList(int page_mark, bool myGuildRank, bool /*bForce*/) {
    NSession* session = NSession::sm_Session();
    // Two page requests from the same held page would both count from it and race their answers.
    if (!session || m_RankPageInFlight) {
        return false;
    }
    // Only the direction of page_mark counts: 5 moves one page forward, not five, -3 moves one
    // page back, and 0 asks for the held page again. Going back from first rank 0 gives a negative
    // start and is refused.
    const int sign = page_mark < 0 ? -1 : (page_mark > 0 ? 1 : 0);
    const int startRank = GetFirstRank() + NConstantsCS::GuildDefine::RANK_PAGE_MAX * sign;
    if (startRank < 0) {
        return false;
    }
    // Set before the task starts. Process_GuildRankList calls RankPageSettled from both of its
    // callbacks, so a failed ask does not block paging for good.
    m_RankPageInFlight = true;
    session->StartTask(session->Process_GuildRankList(startRank, myGuildRank), "Process_GuildRankList");
    return true;
}

bool NGuildInven::Request_GuildHistory(bool forceReq) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    const eng::DateTime now = session->GetServerTimeNow();
    if (!forceReq && now - LastHistoryTime <= kHistoryWait) {
        return false;
    }
    LastHistoryTime = now;
    // A forced ask starts the log over. The tail is reset before the task is made, because
    // Process_GuildHistoryList puts GetLastHistoryIndex into its request.
    if (forceReq) {
        m_GuildHistoryTail = 0;
    }
    session->StartTask(session->Process_GuildHistoryList(), "Process_GuildHistoryList");
    return true;
}

bool NGuildInven::Request_GuildMyInfoUpdate(bool bImmediately) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    const eng::DateTime now = session->GetServerTimeNow();
    // Three ways lead to an ask: more than five minutes since the last one, the mark, or
    // bImmediately. Whichever it was, the five minutes start again from now.
    if (now - LastGuildMyInfoTime > kMyInfoWait) {
        m_Dirty_GuildMyInfoUpdate = true;
    } else if (!m_Dirty_GuildMyInfoUpdate && !bImmediately) {
        return false;
    }
    LastGuildMyInfoTime = now;
    m_Dirty_GuildMyInfoUpdate = false;
    session->StartTask(session->Process_GuildMyInfoUpdate(), "Process_GuildMyInfoUpdate");
    return true;
}

bool NGuildInven::Request_GuildMemberNotify() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    const eng::DateTime now = session->GetServerTimeNow();
    // Same pattern as Request_GuildMyInfoUpdate but with no way to force it: a caller that wants
    // an early ask has to set the mark first.
    if (now - LastNewMemberTime > kMemberNotifyWait) {
        m_Dirty_MemberNotify = true;
    } else if (!m_Dirty_MemberNotify) {
        return false;
    }
    LastNewMemberTime = now;
    m_Dirty_MemberNotify = false;
    session->StartTask(session->Process_GuildMemberNotify(), "Process_GuildMemberNotify");
    return true;
}
