#include "client/model/modes/NSurvivalInven.h"

#include "client/net/session/NSessionStores.h"

#include "client/data/NDataManager.h"

#include <algorithm>
#include <cmath>

void NDeathTempleInfo::SetSurvivalLeaguePoint(std::uint32_t lp) {
    m_Lp = lp;
    m_Tier = NDataManager::FindPvpTierByLP(lp);
}

void NSurvivalInven::Awake() {
    sm_Instance = eng::Ref<NSurvivalInven>(this);
}

void NSurvivalInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSurvivalInven::OnRecv_PvpRankingLists(
    RankingsType type, const std::vector<std::optional<NetDeathTempleRankingInfo>>* rows) {
    auto& list = m_RankingLists[static_cast<std::size_t>(type)];
    list.clear();
    if (!rows) {
        return;
    }
    for (const auto& row : *rows) {
        if (row) {
            list.push_back(*row);
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
}

void NSurvivalInven::Clear() {
    m_DeathTempleInfo = NDeathTempleInfo();
    m_RewardList.clear();
    LAST_POINT = 0;
    LAST_WAVE = 0;
    LAST_GET_LP = 0;
    for (auto& list : m_RankingLists) {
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
    const double wave = enemy->m_WaveIndex;
    return static_cast<int>(std::lround(wave * wave * 0.8));
}
