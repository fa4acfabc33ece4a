/*
 * Converts the difficulty text of the raid reward table and computes what one bracket pays.
 * RewardAmount works in two steps: menutype picks a formula for the base amount, then the
 * difficulty picks the currency and may scale that amount. The result of the first step is already
 * a whole number, so the second scales a truncated figure.
 */
#include "client/data/NRaidRewardData.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NTableValue.h"

#include <cmath>

NLevelOfDifficulty NRaidRewardData::StrToNDifficultyType(std::string_view text) {
    return NTableValue::RowConverter<NLevelOfDifficulty>(text, "StrToNDifficultytType", true, true);
}

NRaidRewardData::Amount NRaidRewardData::RewardAmount(int menutype, int bossLevel,
                                                      const NLevelOfDifficulty* difficulty) const {
    using Raid = NConstantsCS::Raid;
    const int level = bossLevel <= 0 ? 1 : bossLevel;
    // (mul x L + add) as a whole number, then times the row's factor in single precision, truncated.
    const auto byLevel = [level](std::uint32_t mul, std::uint32_t add, float factor) {
        // With L 10 and a join factor of 1.5, (3 x 10 + 2) x 1.5 gives 48.
        return static_cast<int>(static_cast<float>(static_cast<int>(mul) * level + static_cast<int>(add)) *
                                factor);
    };
    int amount = 0;
    switch (menutype) {
        case 0:
            amount = byLevel(Raid::JOIN_REWARD_MUL_FACTOR, Raid::JOIN_REWARD_ADD_FACTOR, m_JoinRewardFactor);
            break;
        case 1:
            amount = byLevel(Raid::CLEAR_REWARD_MUL_FACTOR, Raid::CLEAR_REWARD_ADD_FACTOR, m_ClearRewardFactor);
            break;
        case 2:
            // The boss level plays no part here: a row with m_ValueMin 10 gives 1 + 10 x 0.2 = 3.
            amount = static_cast<int>(static_cast<float>(Raid::DEFAULT_REWARD_ADD_FACTOR) +
                                      static_cast<float>(m_ValueMin) * Raid::DEFAULT_REWARD_MUL_FACTOR);
            break;
        // An unknown menutype leaves the amount at 0.
        default:
            break;
    }
    Amount result;
    result.count = amount;
    if (!difficulty) {
        return result;
    }
    // std::nearbyint rounds in the default mode, ties to the even neighbour.
    switch (*difficulty) {
        case NLevelOfDifficulty::Easy:
            // A base of 48 becomes 33.6 and rounds to 34; Epic turns the same base into 57.6,
            // hence 58.
            result.count = static_cast<int>(std::nearbyint(static_cast<float>(amount) * Raid::EASY_MUL_FACTOR));
            break;
        case NLevelOfDifficulty::Normal:
            // Normal changes only the currency and pays the base amount unscaled.
            result.currency = WealthType::DragonScales2;
            break;
        case NLevelOfDifficulty::Epic:
            result.currency = WealthType::DragonScales3;
            result.count = static_cast<int>(std::nearbyint(static_cast<float>(amount) * Raid::HARD_MUL_FACTOR));
            break;
        default:
            break;
    }
    return result;
}
