#pragma once

#include "client/data/Tier.h"
#include "client/data/TierGroup.h"
#include "client/model/battle/NEnemySideTally.h"
#include "client/net/wire/NetDeathTempleRankingInfo.h"
#include "client/net/wire/NetRewardData.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The player's death temple record: league points with their tier, ranks, the best and the kept run,
// skulls and the season.
struct NDeathTempleInfo {
    std::uint64_t m_myRank = 0;
    std::uint64_t m_tierRank = 0;
    std::uint32_t m_lastWave = 0;
    std::uint32_t m_playTime = 0;
    std::uint32_t m_BestSurvivalPoint = 0;
    std::uint32_t m_CurrentWave = 0;
    std::uint32_t m_CurrentScore = 0;
    std::uint16_t m_Skull = 0;
    eng::DateTime m_SkullLastUpdateTime;
    std::uint32_t m_seasonReward = 0;
    std::uint32_t m_seasonRewardID = 0;
    std::uint64_t m_SeasonId = 0;
    eng::DateTime m_SeasonStartTime;
    eng::DateTime m_SeasonEndTime;
    eng::DateTime m_CalculateTime;
    std::uint32_t SurvivalLeaguePoint() const { return m_Lp; }
    void SetSurvivalLeaguePoint(std::uint32_t lp);
    Tier SurvivalTier() const { return m_Tier; }

private:
    std::uint32_t m_Lp = 0;
    Tier m_Tier = Tier::None;
};

// The death temple's state: the record, the rankings and the last run's rewards.
class NSurvivalInven : public eng::Component {
    ENG_CLASS(NSurvivalInven, eng::Component)
public:
    static inline eng::Ref<NSurvivalInven> sm_Instance;
    ENG_ENUM_IN_CLASS(RankingsType, std::int32_t, (Tier)(High)(Friend)(HOF))

    void Awake() override;
    void OnDestroy() override;

    NDeathTempleInfo m_DeathTempleInfo;
    std::vector<NetRewardData> m_RewardList;
    // The points and wave of the run just ended, for the result panel.
    std::uint32_t LAST_POINT = 0;
    std::uint32_t LAST_WAVE = 0;
    // The league points the last run gained (below 0: lost).
    std::int64_t LAST_GET_LP = 0;
    std::array<std::vector<NetDeathTempleRankingInfo>, 4> m_RankingLists;
    // Empties that ranking and fills it lowest rank first; absent rows are skipped.
    void OnRecv_PvpRankingLists(RankingsType type,
                                const std::vector<std::optional<NetDeathTempleRankingInfo>>* rows);
    void Clear();

    // The run's points: round(w x w x 0.8) for the enemy side's wave index w; 0 without an enemy side.
    static int GetTotalSurvivalPoint();
    // The running battle's enemy side; none without one.
    static inline std::function<std::optional<NEnemySideTally>()> sm_EnemySideQuery;
};

ENG_OPERATIONS(NSurvivalInven)
