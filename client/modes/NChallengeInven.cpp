/*
 * Holds the league state between server answers: the opponent, the rivals offered for a match and
 * one list per ranking type. Each receiving method replaces its list whole and leaves out rows
 * that came without a value, so the stored lists have no gaps.
 */
#include "client/modes/NChallengeInven.h"

#include <algorithm>
#include "client/net/NSessionStores.h"

void NChallengeInven::Awake() {
    sm_Instance = eng::Ref<NChallengeInven>(this);
}

void NChallengeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{10, "NChallengeInven",
                                                &NSessionStores::ClearInstance<NChallengeInven>};
NPvpEnemyInfo& NChallengeInven::PvpEnemyInfo() {
    // Made on first use, so callers need no null check; the reference is good only until
    // m_PvpEnemyInfo is reset, as Clear does.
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
    // The old rivals go even when the answer holds no list. A list that never existed then stays
    // absent, while an empty answer creates an empty one.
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
    // The sort is stable, so rows of equal rank keep the order they arrived in: ranks 2, 1, 2
    // become 1, then the two 2s as sent.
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
    // The hall of fame runs by season, lowest number first, not by rank.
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
}
