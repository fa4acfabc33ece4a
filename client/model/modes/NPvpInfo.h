#pragma once

#include "client/data/Tier.h"
#include "client/data/TierGroup.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// The player's league record: points with their tier, ranks, counters and the season.
struct NPvpInfo {
    std::uint64_t m_SeasonID = 0;
    std::int64_t m_PvpOverallRank = 0;
    std::int64_t m_PvpTireRank = 0;
    std::uint32_t m_WinCount = 0;
    std::uint32_t m_LoseCount = 0;
    std::uint32_t m_DrawCount = 0;
    std::uint32_t m_SuccessiveWinCount = 0;
    std::uint32_t m_SuccessiveLoseCount = 0;
    std::uint32_t m_SeasonWinCount = 0;
    std::uint32_t m_SeasonLoseCount = 0;
    std::uint32_t m_SeasonRewardDataId = 0;
    // 0: no reward, 1: already received, anything else: a reward waits to be claimed.
    std::uint32_t m_SeasonRewardId = 0;
    std::uint32_t m_SeasonRewardDataId2 = 0;
    std::uint32_t m_SeasonRewardId2 = 0;
    bool m_SeasonJoin = false;
    eng::DateTime m_SeasonStartTime;
    eng::DateTime m_SeasonEndTime;
    // The end of the settlement that follows the season's end.
    eng::DateTime m_CalculateEndTime;

    std::uint32_t PvpPoint() const { return m_PvpPoint; }
    // The tier and the tier group follow the points.
    void SetPvpPoint(std::uint32_t point);
    Tier PvpTier() const { return m_PvpTier; }
    void SetPvpTier(Tier tier) { m_PvpTier = tier; }
    TierGroup PvpTierGroup() const { return m_PvpTierGroup; }
    void SetPvpTierGroup(TierGroup group) { m_PvpTierGroup = group; }

    std::uint32_t TotlaGameCount() const { return m_WinCount + m_LoseCount + m_DrawCount; }
    // Fewer battles than the newcomer's count.
    bool IsNewbie() const;
    // Whether the season runs now (server clock), both ends included; false before the first record.
    bool IsSeason() const;
    // Back to no standing; the season's identity and the reward rows stay.
    void Clear();

    // The sprite names of a tier's emblem: the group's, and the step's within the group (empty for the
    // champion, no group, or a step outside 1..5).
    static void GetTierNames(TierGroup group, Tier tier, std::string& group_sprite, std::string& tier_sprite);
    // The step number shown beside an emblem: 5 for the lowest step of a group, 1 for the highest and the
    // champion; 0 (shown as nothing) for no tier.
    static std::int32_t ConvertTierNum(Tier tier);

private:
    std::uint32_t m_PvpPoint = 0;
    Tier m_PvpTier = Tier::None;
    TierGroup m_PvpTierGroup = TierGroup::None;
};
