#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <string_view>

// One raid reward bracket; the raid reward table groups them by difficulty.
struct NRaidRewardData {
    int m_RewardType = 0;
    std::uint32_t m_ValueMin = 0;
    std::uint32_t m_ValueMax = 0;
    float m_JoinRewardFactor = 0.0f;
    float m_ClearRewardFactor = 0.0f;
    ENG_RECORD(NRaidRewardData, ENG_FIELD(m_RewardType), ENG_FIELD(m_ValueMin), ENG_FIELD(m_ValueMax),
               ENG_FIELD(m_JoinRewardFactor), ENG_FIELD(m_ClearRewardFactor))

    // Letter case ignored; any other text logs and gives Easy.
    static NLevelOfDifficulty StrToNDifficultyType(std::string_view text);
};
