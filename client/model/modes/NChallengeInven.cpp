#include "client/model/modes/NChallengeInven.h"

#include "client/data/NConstants.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionStores.h"

#include <algorithm>

namespace {

// Starts the request on the session object; without one nothing is sent.
void StartOnSession(eng::Task (NSession::*family)()) {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask((session->*family)());
    }
}

}  // namespace

void NChallengeInven::Awake() {
    sm_Instance = eng::Ref<NChallengeInven>(this);
}

void NChallengeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kChallengeInvenStore{10, "NChallengeInven",
                                                       &NSessionStores::ClearInstance<NChallengeInven>};
NPvpEnemyInfo& NChallengeInven::PvpEnemyInfo() {
    if (!m_PvpEnemyInfo) {
        m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>();
    }
    return *m_PvpEnemyInfo;
}

void NChallengeInven::ClearSelectMatchList() {
    if (m_SelectMatchList) {
        m_SelectMatchList->clear();
    }
}

void NChallengeInven::RecvSelectMatchList(const std::vector<std::optional<NetRivalInfo>>* rivals) {
    ClearSelectMatchList();
    if (!rivals) {
        return;
    }
    if (!m_SelectMatchList) {
        m_SelectMatchList.emplace();
    }
    for (const auto& rival : *rivals) {
        if (rival) {
            m_SelectMatchList->push_back(
                RivalInstance{rival, false, {}, NFormationType::FormationType_None, 0});
        }
    }
}

void NChallengeInven::OnRecv_PvpRankingLists(RankingType type,
                                             const std::vector<std::optional<NetPvpRankingInfo>>& rows) {
    auto& list = m_RankingLists[static_cast<std::size_t>(type)];
    list.clear();
    std::vector<NetPvpRankingInfo> sorted;
    for (const auto& row : rows) {
        if (row) {
            sorted.push_back(*row);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.rank < b.rank; });
    for (auto& row : sorted) {
        list.push_back(std::make_shared<NPvpUserRankInfo>(std::move(row)));
    }
}

void NChallengeInven::OnRecv_Hof(const std::vector<std::optional<NetHallOfFameInfo>>& rows) {
    auto& list = m_RankingLists[static_cast<std::size_t>(RankingType::HOF)];
    list.clear();
    std::vector<NetHallOfFameInfo> sorted;
    for (const auto& row : rows) {
        if (row) {
            sorted.push_back(*row);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.season_number < b.season_number; });
    for (auto& row : sorted) {
        list.push_back(std::make_shared<NPvpHofRankInfo>(std::move(row)));
    }
}

void NChallengeInven::Clear() {
    m_PvpInfo = NPvpInfo();
    m_PvpEnemyInfo.reset();
    m_SelectMatchList.reset();
    IsBot = 1;
    TrySelectMatchSeq = 0;
    for (auto& list : m_RankingLists) {
        list.clear();
    }
    m_DirtyFlags = 0;
    m_LastReqInfoTime = eng::DateTime();
}

bool NChallengeInven::Request_PvpInfo(bool isForce) {
    const eng::DateTime now = NSession::ServerNow();
    // A finished season is being settled: its record is not asked for, forced or not.
    if (!m_PvpInfo.IsSeason() && now < m_PvpInfo.m_CalculateEndTime) {
        return false;
    }
    const double elapsed = (now - m_LastReqInfoTime).TotalSeconds();
    if (IsDirtyFlag(NChallengeFlag::PvpInfo) && elapsed <= NConstants::PVP_INFO_REFRESH_TIME && !isForce) {
        return false;
    }
    m_LastReqInfoTime = now;
    SetDirtyFlag(NChallengeFlag::PvpInfo);
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_PvpInfo(isForce));
    }
    return true;
}

void NChallengeInven::Request_PvpRegister() {
    if (m_PvpInfo.m_SeasonJoin || IsDirtyFlag(NChallengeFlag::PvpRegist)) {
        return;
    }
    SetDirtyFlag(NChallengeFlag::PvpRegist);
    StartOnSession(&NSession::Process_PvpRegister);
}

bool NChallengeInven::Request_PvpThisWeeklyRank() {
    StartOnSession(&NSession::Process_PvpThisWeeklyRank);
    return true;
}

bool NChallengeInven::Request_PvpMyRank() {
    StartOnSession(&NSession::Process_PvpMyRank);
    return true;
}

bool NChallengeInven::Request_PvpTierRank(TierGroup group) {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_PvpTierRank(group));
    }
    return true;
}

bool NChallengeInven::Request_PvpHistoryInfo() {
    StartOnSession(&NSession::Process_PvpHistoryInfo);
    return true;
}

bool NChallengeInven::RequestOnce(NChallengeFlag flag, eng::Task (NSession::*family)()) {
    if (IsDirtyFlag(flag)) {
        return false;
    }
    SetDirtyFlag(flag);
    StartOnSession(family);
    return true;
}

bool NChallengeInven::Request_PvpFriendRank() {
    return RequestOnce(NChallengeFlag::PvpRankFriend, &NSession::Process_PvpFriendRank);
}

bool NChallengeInven::Request_PvpHallOfFameRank() {
    return RequestOnce(NChallengeFlag::PvpRankHOF, &NSession::Process_PvpHallOfFameRank);
}

bool NChallengeInven::Request_PvpSelectMatch() {
    if (m_SelectMatchList && !m_SelectMatchList->empty()) {
        return false;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_PvpSelectMatch(1));
    }
    return true;
}
