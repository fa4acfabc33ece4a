#pragma once

#include "client/data/RankingsType.h"
#include "client/data/Tier.h"
#include "client/data/TierGroup.h"
#include "client/model/battle/NEnemySideTally.h"
#include "client/model/modes/NSurvivalUserRankInfo.h"
#include "client/wire/WebPacketDeathTempleInfoRecords.h"
#include "client/wire/NetDeathTempleRankingInfo.h"
#include "client/wire/NetRewardData.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A ranking's rows, shared with the rows that show them.
using NSurvivalRankRows = std::vector<std::shared_ptr<const NSurvivalUserRankInfo>>;

// The player's death temple record: league points with their tier, ranks, the best and the kept run,
// skulls and the season.
struct NDeathTempleInfo {
    std::uint64_t m_myRank = 0;
    std::uint64_t m_tierRank = 0;
    std::uint32_t m_lastWave = 0;
    std::uint32_t m_playTime = 0;
    std::uint32_t m_BestSurvivalPoint = 0;
    // The run left after a wave whose reward is not collected yet; 0 when none.
    std::uint32_t m_CurrentWave = 0;
    std::uint32_t m_CurrentScore = 0;
    std::uint16_t m_Skull = 0;
    eng::DateTime m_SkullLastUpdateTime;
    std::uint64_t m_seasonReward = 0;
    std::uint64_t m_seasonRewardID = 0;
    std::uint64_t m_SeasonId = 0;
    eng::DateTime m_SeasonStartTime;
    eng::DateTime m_SeasonEndTime;
    // When the season's settlement ends; nothing is asked between the season's end and this.
    eng::DateTime m_CalculateEndTime;
    std::uint32_t SurvivalLeaguePoint() const { return m_SurvivalLeaguePoint; }
    void SetSurvivalLeaguePoint(std::uint32_t lp);
    Tier SurvivalTier() const { return m_Tier; }
    TierGroup SurvivalTierGroup() const { return m_TierGroup; }
    // Start and end of the season both count as inside, by the server's clock.
    bool IsSeason() const;

private:
    std::uint32_t m_SurvivalLeaguePoint = 0;
    Tier m_Tier = Tier::None;
    TierGroup m_TierGroup = TierGroup::None;
};

// The death temple's state: the record, the rankings, the refresh of the information and the last run.
class NSurvivalInven : public eng::Component {
    ENG_CLASS(NSurvivalInven, eng::Component)
public:
    static inline eng::Ref<NSurvivalInven> sm_Instance;
    ENG_ENUM_IN_CLASS(NSurvivalFlag, std::int32_t,
                      (DirtyClear, 0)(SurvivalInfo, 1)(SurvivalRankTire, 2)(SurvivalRankHigh,
                                                                            4)(SurvivalRankFriend,
                                                                               8)(SurvivalRankHOF, 16))

    void Awake() override;
    void OnDestroy() override;

    NDeathTempleInfo m_DeathTempleInfo;
    std::vector<NetRewardData> m_RewardList;
    // The points and wave of the run just ended, for the result panel.
    std::uint32_t LAST_POINT = 0;
    std::uint32_t LAST_WAVE = 0;
    // The league points the last run gained (below 0: lost).
    std::int64_t LAST_GET_LP = 0;
    std::int32_t m_DirtyFlag = 0;
    eng::DateTime m_LastReqInfoTime = eng::DateTime::MinValue();

    // Asks the information when it is stale (10 s) or forced; never while the season is being settled,
    // nor without a session. True when a request was started.
    bool Request_SurvivalInfo(bool isForce);
    // Each sends one ranking request; false without a session (the box says so).
    bool RequestSurvivalTierRanking(TierGroup tier);
    bool RequestSurvivalHighRanking();
    bool RequestSurvivalFriendRanking();
    bool RequestSurvivalHOFRanking();

    // Stores the information answer; one without the league record changes nothing, one without the
    // season keeps the season held.
    void OnProcess_SurvivalInfo(const WebPacket::DeathTempleInfoRecords::Response& recvData);
    // Empties that ranking and fills it lowest rank first; absent rows are skipped.
    void OnRecv_PvpRankingLists(RankingsType flag,
                                const std::vector<std::optional<NetDeathTempleRankingInfo>>* net_infos);
    // The rows of that kind, in order; none for None.
    std::optional<NSurvivalRankRows> GetRankers(RankingsType flag) const;
    const NSurvivalRankRows& RankingList(RankingsType flag) const;
    // Copies the kept run into the last run's figures.
    void BackUpData();
    bool GetDirtyFlag(NSurvivalFlag flag) const {
        return (m_DirtyFlag & static_cast<std::int32_t>(flag)) == 0;
    }
    void SetDirtyFlag(NSurvivalFlag flag) { m_DirtyFlag |= static_cast<std::int32_t>(flag); }
    void ClearDirtyFlag(NSurvivalFlag flag) { m_DirtyFlag &= ~static_cast<std::int32_t>(flag); }
    void Clear();

    // The run's points: round(w x w x 0.8) for the enemy side's wave index w; 0 without an enemy side.
    static int GetTotalSurvivalPoint();
    // The running battle's enemy side; none without one.
    static inline std::function<std::optional<NEnemySideTally>()> sm_EnemySideQuery;

private:
    std::array<NSurvivalRankRows, static_cast<std::size_t>(RankingsType::Max)> m_RankingList;
};

ENG_OPERATIONS(NSurvivalInven)
