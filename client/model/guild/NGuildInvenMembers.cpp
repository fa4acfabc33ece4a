// The guild store's membership state: members, join requests, recommendations, ranking pages and the log.
#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>

namespace {

const eng::TimeSpan kRecommendWait = eng::TimeSpan::FromMinutes(1);
const eng::TimeSpan kHistoryWait = eng::TimeSpan::FromMinutes(1);
const eng::TimeSpan kMyInfoWait = eng::TimeSpan::FromMinutes(5);
const eng::TimeSpan kMemberNotifyWait = eng::TimeSpan::FromMinutes(5);

void UpdateMemberCount(NGuildInstance& guild) {
    guild.BaseInfo().guild_membercnt =
        static_cast<std::uint8_t>(std::min<std::size_t>(guild.m_MemberList.size(), 255));
}

}  // namespace

bool NGuildInven::Request_GuildMemberList(std::uint64_t guild_seq, bool force) {
    NSession* session = NSession::sm_Session();
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    if (!session || !guild) {
        return false;
    }
    const eng::DateTime now = session->GetServerTimeNow();
    if (!guild->m_Dirty_Members && now - guild->m_Dirty_Members_Time > MemberListWait) {
        guild->m_Dirty_Members = true;
    }
    if (!guild->m_Dirty_Members && !force) {
        return false;
    }
    guild->m_Dirty_Members = false;
    guild->m_Dirty_Members_Time = now;
    session->StartTask(session->Process_GuildMemberList(guild_seq), "Process_GuildMemberList");
    return true;
}

void NGuildInven::Push_GuildMembers(std::uint64_t guild_seq, const std::vector<NetGuildMemberInfo>& members) {
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    if (!guild) {
        return;
    }
    guild->m_MemberList.clear();
    for (const NetGuildMemberInfo& member : members) {
        Push_GuildMember(guild_seq, member);
    }
}

void NGuildInven::Push_GuildMember(std::uint64_t guild_seq, const NetGuildMemberInfo& member) {
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    if (guild_seq == 0 || !guild) {
        return;
    }
    if (NetGuildMemberInfo* held = guild->FindMember(member.user_seq)) {
        *held = member;
    } else {
        guild->m_MemberList.push_back(member);
    }
    UpdateMemberCount(*guild);
}

void NGuildInven::Pop_GuildMember(std::uint64_t guild_seq, std::uint64_t user_seq) {
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    if (!guild || !guild->FindMember(user_seq)) {
        return;
    }
    std::erase_if(guild->m_MemberList,
                  [user_seq](const NetGuildMemberInfo& m) { return m.user_seq == user_seq; });
    UpdateMemberCount(*guild);
}

const NetGuildMemberInfo* NGuildInven::Find_GuildMember(std::uint64_t guild_seq,
                                                        std::uint64_t user_seq) const {
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    return guild ? guild->FindMember(user_seq) : nullptr;
}

const NetGuildMemberInfo* NGuildInven::Find_GuildMemberByNickName(std::uint64_t guild_seq,
                                                                  std::string_view nick_name) const {
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    if (!guild) {
        return nullptr;
    }
    auto found = std::ranges::find(guild->m_MemberList, nick_name, &NetGuildMemberInfo::user_nickname);
    return found == guild->m_MemberList.end() ? nullptr : &*found;
}

bool NGuildInven::Request_GuildJoinReqList() {
    if (!NSession::sm_Session() || m_GuildSeq != 0 || !m_Dirty_GuildJoinReqList) {
        return false;
    }
    m_Dirty_GuildJoinReqList = false;
    StartTask(NSession::sm_Session()->Process_GuildJoinReqList(), "Process_GuildJoinReqList");
    return true;
}

bool NGuildInven::IsExist_JoinReq(std::uint64_t guild_seq) const {
    return std::ranges::find(_Requests, guild_seq, &NetGuildJoinReqInfo::guild_seq) != _Requests.end();
}

void NGuildInven::Push_JoinReqList(const std::vector<NetGuildJoinReqInfo>& list) {
    _Requests.clear();
    for (const NetGuildJoinReqInfo& entry : list) {
        Push_JoinReq(entry);
    }
}

void NGuildInven::Push_JoinReq(const NetGuildJoinReqInfo& guild) {
    // A guild is asked once: a repeated request refreshes its entry rather than listing the guild twice.
    auto held = std::ranges::find(_Requests, guild.guild_seq, &NetGuildJoinReqInfo::guild_seq);
    if (held != _Requests.end()) {
        *held = guild;
        return;
    }
    _Requests.push_back(guild);
}

void NGuildInven::Pop_JoinReq(std::uint64_t guild_seq) {
    auto held = std::ranges::find(_Requests, guild_seq, &NetGuildJoinReqInfo::guild_seq);
    if (held != _Requests.end()) {
        _Requests.erase(held);
    }
}

bool NGuildInven::Request_GuildJoinReqRecvList() {
    if (m_GuildSeq == 0 || !m_Dirty_GuildJoinReqRecvList) {
        return false;
    }
    m_Dirty_GuildJoinReqRecvList = false;
    _RequestRecvs.clear();
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildJoinReqRecvList(), "Process_GuildJoinReqRecvList");
    }
    return true;
}

void NGuildInven::Push_GuildJoinReqRecvList(const std::vector<NetGuildJoinReqRecvInfo>& list) {
    m_Dirty_GuildJoinReqRecvList = true;
    _RequestRecvs = list;
}

void NGuildInven::Pop_GuildJoinReqRecv(std::uint64_t seq) {
    auto held = std::ranges::find(_RequestRecvs, seq, &NetGuildJoinReqRecvInfo::user_seq);
    if (held != _RequestRecvs.end()) {
        _RequestRecvs.erase(held);
    }
}

bool NGuildInven::Request_GuildRecommendList() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    const eng::DateTime now = session->GetServerTimeNow();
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

void NGuildInven::Push_Recommends(const std::vector<NetGuildInfo>& list) {
    _Recommends = list;
}

int NGuildInven::GetFirstRank() const {
    return _RankList.empty() ? 1 : static_cast<int>(_RankList.front().rank);
}

int NGuildInven::GetRankPage() const {
    return GetFirstRank() / NConstantsCS::GuildDefine::RANK_PAGE_MAX + 1;
}

bool NGuildInven::Request_GuildRankList(int page_mark, bool myGuildRank, bool /*bForce*/) {
    NSession* session = NSession::sm_Session();
    // Two page requests from the same held page would both count from it and race their answers.
    if (!session || m_RankPageInFlight) {
        return false;
    }
    const int sign = page_mark < 0 ? -1 : (page_mark > 0 ? 1 : 0);
    const int startRank = GetFirstRank() + NConstantsCS::GuildDefine::RANK_PAGE_MAX * sign;
    if (startRank < 0) {
        return false;
    }
    m_RankPageInFlight = true;
    session->StartTask(session->Process_GuildRankList(startRank, myGuildRank), "Process_GuildRankList");
    return true;
}

void NGuildInven::Push_Rank(const std::vector<NetGuildInfo>& list) {
    if (list.empty()) {
        return;
    }
    _RankList = list;
    if (NGuildInstance* own = MyGuildInst()) {
        auto mine = std::ranges::find(_RankList, own->BaseInfo().guild_seq, &NetGuildInfo::guild_seq);
        if (mine != _RankList.end()) {
            own->BaseInfo().rank = mine->rank;
            own->BaseInfo().rank_point = mine->rank_point;
        }
    }
    std::ranges::stable_sort(_RankList, {}, &NetGuildInfo::rank);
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
    if (forceReq) {
        m_GuildHistoryTail = 0;
    }
    session->StartTask(session->Process_GuildHistoryList(), "Process_GuildHistoryList");
    return true;
}

std::uint64_t NGuildInven::GetLastHistoryIndex() const {
    return m_GuildHistoryList ? static_cast<std::uint64_t>(std::max(0, m_GuildHistoryTail)) : 0;
}

void NGuildInven::AddGuildHistoryList(const std::vector<NetGuildHistory>& list) {
    if (!m_GuildHistoryList) {
        m_GuildHistoryList.emplace();
    }
    std::vector<NetGuildHistory>& held = *m_GuildHistoryList;
    auto same = [](const NetGuildHistory& a, const NetGuildHistory& b) {
        return a.Sub_Cd == b.Sub_Cd && a.reg_time == b.reg_time && a.History_Data == b.History_Data;
    };
    // The log is held newest first, so the held entries of an incoming entry's time are found by halving,
    // and a page costs its own length, not the log's. Each held entry drops at most one equal incoming one.
    auto newer = [](const NetGuildHistory& a, const NetGuildHistory& b) { return a.reg_time > b.reg_time; };
    std::vector<std::size_t> spent;
    std::vector<NetGuildHistory> fresh;
    fresh.reserve(list.size());
    for (const NetGuildHistory& entry : list) {
        const auto [first, last] = std::equal_range(held.begin(), held.end(), entry, newer);
        bool repeat = false;
        for (auto it = first; it != last && !repeat; ++it) {
            const auto at = static_cast<std::size_t>(it - held.begin());
            if (same(*it, entry) && std::ranges::find(spent, at) == spent.end()) {
                spent.push_back(at);
                repeat = true;
            }
        }
        if (!repeat) {
            fresh.push_back(entry);
        }
    }
    if (fresh.empty()) {
        return;
    }
    // Stable, so that entries of the same time keep the order the server gave them, after those held.
    std::ranges::stable_sort(fresh, newer);
    const bool allOlder = held.empty() || !newer(fresh.front(), held.back());
    const auto middle = static_cast<std::ptrdiff_t>(held.size());
    held.insert(held.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    if (!allOlder) {
        std::inplace_merge(held.begin(), held.begin() + middle, held.end(), newer);
    }
    m_GuildHistoryTail = static_cast<int>(held.size());
}

void NGuildInven::ClearGuildHistoryList() {
    if (m_GuildHistoryList) {
        m_GuildHistoryList->clear();
    }
}

bool NGuildInven::Request_GuildMyInfoUpdate(bool bImmediately) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    const eng::DateTime now = session->GetServerTimeNow();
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
