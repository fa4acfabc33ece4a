/*
 * Holds the player's survival record, the ranking lists by kind and the figures of the last run.
 * An information answer is copied field by field into the record, with the league points going
 * through a setter that also derives the tiers. A ranking answer replaces one list, sorted by
 * rank, and the two getters differ in how they report an unknown kind. BackUpData saves the
 * current run's figures before a later answer overwrites them.
 */
#include "client/model/modes/NSurvivalInven.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <cmath>

void NDeathTempleInfo::SetSurvivalLeaguePoint(std::uint32_t lp) {
    // Tier and tier group are looked up from the same points here, so the three values cannot
    // drift apart.
    m_Tier = NDataManager::FindPvpTierByLP(lp);
    m_TierGroup = NDataManager::FindPvpTierGroupByLP(lp);
    m_SurvivalLeaguePoint = lp;
}

bool NDeathTempleInfo::IsSeason() const {
    const eng::DateTime now = NUtil::ServerNow();
    return now >= m_SeasonStartTime && now <= m_SeasonEndTime;
}

void NSurvivalInven::Awake() {
    sm_Instance = eng::Ref<NSurvivalInven>(this);
}

void NSurvivalInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSurvivalInven::OnProcess_SurvivalInfo(const WebPacket::DeathTempleInfoRecords::Response& recvData) {
    if (!recvData.deathTempleInfo) {
        return;
    }
    NDeathTempleInfo& info = m_DeathTempleInfo;
    const NetDeathTempleInfo& league = *recvData.deathTempleInfo;
    info.m_myRank = league.my_rank;
    info.m_lastWave = league.dt_wave;
    info.m_playTime = league.dt_play_time;
    info.m_tierRank = league.my_tier_rank;
    info.m_BestSurvivalPoint = league.dt_point;
    info.SetSurvivalLeaguePoint(league.lp);
    info.m_Skull = recvData.skull;
    info.m_SkullLastUpdateTime = recvData.skull_last_update_time;
    info.m_seasonReward = recvData.last_season_reward_id;
    info.m_seasonRewardID = recvData.last_season_reward_data_id;
    info.m_CurrentScore = recvData.current_score;
    info.m_CurrentWave = recvData.current_wave;
    // An answer without the season keeps the window held: zeroing it would read as "settling" and stop
    // every later request.
    if (recvData.seasonInfo) {
        info.m_SeasonId = recvData.seasonInfo->seasonId;
        info.m_SeasonStartTime = recvData.seasonInfo->startDt;
        info.m_SeasonEndTime = recvData.seasonInfo->endDt;
        info.m_CalculateEndTime = recvData.seasonInfo->calculateDt;
    }
}

void NSurvivalInven::OnRecv_PvpRankingLists(
    RankingsType flag, const std::vector<std::optional<NetDeathTempleRankingInfo>>* net_infos) {
    const int index = static_cast<int>(flag);
    // The kind indexes a fixed array, so a value outside it must be turned away before the access.
    if (index < 0 || index >= static_cast<int>(m_RankingList.size())) {
        return;
    }
    auto& list = m_RankingList[static_cast<std::size_t>(index)];
    // Emptying comes before the check for rows, so a missing or empty answer leaves an empty
    // ranking instead of the previous one.
    list.clear();
    if (!net_infos || net_infos->empty()) {
        return;
    }
    // Pointers are sorted to avoid moving whole records. They stay valid because the caller's list
    // is not changed during this call.
    std::vector<const NetDeathTempleRankingInfo*> sorted;
    sorted.reserve(net_infos->size());
    for (const auto& row : *net_infos) {
        if (row) {
            sorted.push_back(&*row);
        }
    }
    // Equal ranks keep the order they arrived in: ranks 3, 1, 1 become 1, 1, 3 with the two firsts
    // unswapped.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->rank < b->rank; });
    list.reserve(sorted.size());
    for (const NetDeathTempleRankingInfo* row : sorted) {
        // The row gets its own copy of the record, so a view still holding it is unaffected when
        // the list is cleared.
        list.push_back(std::make_shared<const NSurvivalUserRankInfo>(*row));
    }
}

// Returns a copy of the list, whose rows are shared. An unknown kind gives no value, which differs
// from a known kind with an empty list.
std::optional<NSurvivalRankRows> NSurvivalInven::GetRankers(RankingsType flag) const {
    const int index = static_cast<int>(flag);
    if (index < 0 || index >= static_cast<int>(m_RankingList.size())) {
        return std::nullopt;
    }
    return m_RankingList[static_cast<std::size_t>(index)];
}

const NSurvivalRankRows& NSurvivalInven::RankingList(RankingsType flag) const {
    // Static because a reference to it is returned and has to outlive the call.
    static const NSurvivalRankRows kNone;
    const int index = static_cast<int>(flag);
    if (index < 0 || index >= static_cast<int>(m_RankingList.size())) {
        return kNone;
    }
    return m_RankingList[static_cast<std::size_t>(index)];
}

void NSurvivalInven::BackUpData() {
    LAST_POINT = m_DeathTempleInfo.m_CurrentScore;
    LAST_WAVE = m_DeathTempleInfo.m_CurrentWave;
}

void NSurvivalInven::Clear() {
    m_DeathTempleInfo = NDeathTempleInfo();
    m_RewardList.clear();
    LAST_POINT = 0;
    LAST_WAVE = 0;
    LAST_GET_LP = 0;
    // A zero bit means stale, since GetDirtyFlag answers true for it, so this marks every kind as
    // needing a fetch.
    m_DirtyFlag = 0;
    m_LastReqInfoTime = eng::DateTime::MinValue();
    for (auto& list : m_RankingList) {
        list.clear();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSurvivalInvenStore{27, "NSurvivalInven",
                                                      &NSessionStores::ClearInstance<NSurvivalInven>};

int NSurvivalInven::GetTotalSurvivalPoint() {
    const std::optional<NEnemySideTally> enemy = sm_EnemySideQuery ? sm_EnemySideQuery() : std::nullopt;
    if (!enemy) {
        return 0;
    }
    const int wave = enemy->m_WaveIndex;
    // Wave 4 gives 16 x 0.8 = 12.8, so 13 points; wave 3 gives 7.2, so 7.
    return static_cast<int>(std::lround(static_cast<float>(wave * wave) * 0.8f));
}
