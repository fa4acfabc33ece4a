// The guild store's membership state: members, join requests, recommendations, ranking pages and the log.
#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildInven.h"

#include <algorithm>

namespace {

void UpdateMemberCount(NGuildInstance& guild) {
    // The count field has 8 bits, so it is capped: without the limit, 256 members would be stored
    // as 0. It has to be brought up to date after the member list changes.
    guild.BaseInfo().guild_membercnt =
        static_cast<std::uint8_t>(std::min<std::size_t>(guild.m_MemberList.size(), 255));
}

}  // namespace

void NGuildInven::Push_GuildMembers(std::uint64_t guild_seq, const std::vector<NetGuildMemberInfo>& members) {
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    if (!guild) {
        return;
    }
    // The list is replaced, not merged. The argument must not be the guild's own member list,
    // which is emptied here before it is read.
    guild->m_MemberList.clear();
    for (const NetGuildMemberInfo& member : members) {
        // Going through Push_GuildMember folds entries with the same user_seq into one, the later
        // data winning, and updates the count.
        Push_GuildMember(guild_seq, member);
    }
}

void NGuildInven::Push_GuildMember(std::uint64_t guild_seq, const NetGuildMemberInfo& member) {
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    if (guild_seq == 0 || !guild) {
        return;
    }
    // A known member is overwritten in place and keeps its position in the list.
    if (NetGuildMemberInfo* held = guild->FindMember(member.user_seq)) {
        *held = member;
    } else {
        guild->m_MemberList.push_back(member);
    }
    UpdateMemberCount(*guild);
}

void NGuildInven::Pop_GuildMember(std::uint64_t guild_seq, std::uint64_t user_seq) {
    std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guild_seq);
    // An unknown user leaves both the list and the count untouched.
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
    // The match is exact and the first one in list order wins. The returned pointer refers to the
    // stored entry, so it must not be kept across changes to the member list.
    auto found = std::ranges::find(guild->m_MemberList, nick_name, &NetGuildMemberInfo::user_nickname);
    return found == guild->m_MemberList.end() ? nullptr : &*found;
}

bool NGuildInven::IsExist_JoinReq(std::uint64_t guild_seq) const {
    return std::ranges::find(_Requests, guild_seq, &NetGuildJoinReqInfo::guild_seq) != _Requests.end();
}

void NGuildInven::Push_JoinReqList(const std::vector<NetGuildJoinReqInfo>& list) {
    _Requests.clear();
    for (const NetGuildJoinReqInfo& entry : list) {
        // Adding one by one applies the duplicate rule of Push_JoinReq to the incoming list as
        // well.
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

void NGuildInven::Push_GuildJoinReqRecvList(const std::vector<NetGuildJoinReqRecvInfo>& list) {
    // The received list is taken over whole, without the duplicate check that _Requests gets, and
    // the flag is raised even when the list is empty.
    m_Dirty_GuildJoinReqRecvList = true;
    _RequestRecvs = list;
}

void NGuildInven::Pop_GuildJoinReqRecv(std::uint64_t seq) {
    // Received requests are keyed by the asking user, while the guild's own requests above are
    // keyed by guild.
    auto held = std::ranges::find(_RequestRecvs, seq, &NetGuildJoinReqRecvInfo::user_seq);
    if (held != _RequestRecvs.end()) {
        _RequestRecvs.erase(held);
    }
}

void NGuildInven::Push_Recommends(const std::vector<NetGuildInfo>& list) {
    _Recommends = list;
}

int NGuildInven::GetFirstRank() const {
    // Relies on Push_Rank keeping the page sorted, so that the front entry has the lowest rank.
    // With no page held, the answer is rank 1.
    return _RankList.empty() ? 1 : static_cast<int>(_RankList.front().rank);
}

int NGuildInven::GetRankPage() const {
    // If a page held 10 guilds, a first rank of 1 would give 1 / 10 + 1 = page 1, and a first rank
    // of 11 would give page 2.
    return GetFirstRank() / NConstantsCS::GuildDefine::RANK_PAGE_MAX + 1;
}

void NGuildInven::Push_Rank(const std::vector<NetGuildInfo>& list) {
    // An empty page is ignored, so the last page with entries stays held and GetRankPage keeps
    // naming it.
    if (list.empty()) {
        return;
    }
    _RankList = list;
    if (NGuildInstance* own = MyGuildInst()) {
        // The player's own guild takes its rank and points from the page only when listed there;
        // otherwise its earlier values stand.
        auto mine = std::ranges::find(_RankList, own->BaseInfo().guild_seq, &NetGuildInfo::guild_seq);
        if (mine != _RankList.end()) {
            own->BaseInfo().rank = mine->rank;
            own->BaseInfo().rank_point = mine->rank_point;
        }
    }
    std::ranges::stable_sort(_RankList, {}, &NetGuildInfo::rank);
}

std::uint64_t NGuildInven::GetLastHistoryIndex() const {
    // The tail is the log's length as AddGuildHistoryList last set it. Before any page has arrived
    // the answer is 0.
    return m_GuildHistoryList ? static_cast<std::uint64_t>(std::max(0, m_GuildHistoryTail)) : 0;
}

void NGuildInven::AddGuildHistoryList(const std::vector<NetGuildHistory>& list) {
    // Even an empty page creates the log, which separates a log that was loaded from one never
    // received.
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
    // Positions of held entries already matched. If the log holds an entry once and the page
    // brings it twice, the first copy is dropped as a repeat and the second is kept as a separate
    // event.
    std::vector<std::size_t> spent;
    std::vector<NetGuildHistory> fresh;
    fresh.reserve(list.size());
    for (const NetGuildHistory& entry : list) {
        // The halving search is valid only while the log stays sorted newest first, which the
        // append and merge below preserve.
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
    // After sorting, the front of the new entries is their newest. With held times 50 and 40, new
    // times 40 and 30 can simply be appended, while a 45 needs the merge.
    const bool allOlder = held.empty() || !newer(fresh.front(), held.back());
    // Kept as an offset, because the insert may reallocate and make earlier iterators invalid.
    const auto middle = static_cast<std::ptrdiff_t>(held.size());
    held.insert(held.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    if (!allOlder) {
        // Both halves must already be sorted. The merge is stable, so held entries stay ahead of
        // new ones with the same time.
        std::inplace_merge(held.begin(), held.begin() + middle, held.end(), newer);
    }
    m_GuildHistoryTail = static_cast<int>(held.size());
}

void NGuildInven::ClearGuildHistoryList() {
    if (m_GuildHistoryList) {
        // Only the contents go; the log itself still counts as loaded.
        m_GuildHistoryList->clear();
    }
}
