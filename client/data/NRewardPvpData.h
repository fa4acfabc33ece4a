#pragma once

#include <cstdint>
#include <memory>

struct NRewardData;

// One PvP season reward band: a range of ranks or points and its reward. The death-temple and guild-war
// reward bands have the same layout.
struct NRewardPvpData {
    int m_Index = 0;
    // Not given by the table.
    int m_MailType = 0;
    // 1: ranks m_RankMin to m_RankMax; 2: the top m_RankMax percent; other kinds are the screens' own.
    int m_RewardType = 0;
    std::uint32_t m_RankMin = 0;
    std::uint32_t m_RankMax = 0;
    std::uint32_t m_PointMin = 0;
    std::uint32_t m_PointMax = 0;
    std::shared_ptr<const NRewardData> m_RewardData;
};
