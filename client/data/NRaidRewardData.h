#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/data/WealthType.h"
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

    // The raid currency a reward of the row pays, as the reward table shows it and the server pays it.
    struct Amount {
        WealthType currency = WealthType::DragonScales;
        int count = 0;
    };
    // menutype 0 participation ((3L + 2) x the join factor), 1 suppression ((6L + 4) x the clear factor), 2
    // basic (1 + 0.2 x the row's raid level); L is the boss's level, 1 when unknown. Easy pays 0.7 of it and
    // Epic 1.2, rounded half to even; without a known difficulty the amount stays in the first currency.
    Amount RewardAmount(int menutype, int bossLevel, const NLevelOfDifficulty* difficulty) const;
};
