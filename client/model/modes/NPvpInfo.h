#pragma once

#include "client/data/Tier.h"
#include "client/data/TierGroup.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// The player's league record: points with their tier, ranks, counters and the season.
struct NPvpInfo {
    std::uint64_t m_PvpOverallRank = 0;
    std::uint64_t m_PvpTireRank = 0;
    std::uint32_t m_WinCount = 0;
    std::uint32_t m_DrawCount = 0;
    std::uint32_t m_LoseCount = 0;
    std::uint32_t m_SuccessiveWinCount = 0;
    std::uint32_t m_SuccessiveLoseCount = 0;
    std::uint32_t m_SeasonWinCount = 0;
    std::uint32_t m_SeasonLoseCount = 0;
    std::uint32_t m_SeasonRewardDataId = 0;
    std::uint32_t m_SeasonRewardId = 0;
    std::uint32_t m_SeasonRewardDataId2 = 0;
    std::uint32_t m_SeasonRewardId2 = 0;
    bool m_SeasonJoin = false;
    std::uint64_t m_SeasonID = 0;
    eng::DateTime m_SeasonStartTime;
    eng::DateTime m_SeasonEndTime;
    eng::DateTime m_CalculateEndTime;

    std::uint32_t PvpPoint() const { return m_PvpPoint; }
    // The tier and the tier group follow the points.
    void SetPvpPoint(std::uint32_t point);
    Tier PvpTier() const { return m_PvpTier; }
    TierGroup PvpTierGroup() const { return m_PvpTierGroup; }
    // Whether the season runs now (server clock), both ends included; false before the first record.
    bool IsSeason() const;

private:
    std::uint32_t m_PvpPoint = 0;
    Tier m_PvpTier = Tier::None;
    TierGroup m_PvpTierGroup = TierGroup::None;
};
