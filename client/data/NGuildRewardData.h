#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One guild ranking reward band; the reward row is looked up by the screens that pay it.
struct NGuildRewardData {
    int m_Id = 0;
    // Which guild ranking the band belongs to (0 or 1).
    std::uint8_t m_PointType = 0;
    int m_RankMin = 0;
    int m_RankMax = 0;
    int m_RewardId = 0;

    ENG_RECORD(NGuildRewardData, ENG_FIELD(m_Id), ENG_FIELD(m_PointType), ENG_FIELD(m_RankMin),
               ENG_FIELD(m_RankMax), ENG_FIELD(m_RewardId))
};
