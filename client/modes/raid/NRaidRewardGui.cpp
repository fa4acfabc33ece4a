#include "client/modes/raid/NRaidRewardGui.h"

#include "client/data/NConstantsCS.h"

#include <cmath>

NRaidRewardGui::Amount NRaidRewardGui::RewardAmount(int menutype, int bossLevel, float joinFactor,
                                                    float clearFactor, std::uint32_t valueMin,
                                                    const NLevelOfDifficulty* difficulty) {
    const int level = bossLevel <= 0 ? 1 : bossLevel;
    int amount = 0;
    switch (menutype) {
        case 0:
            amount = static_cast<int>(static_cast<float>(3 * level + 2) * joinFactor);
            break;
        case 1:
            amount = static_cast<int>(static_cast<float>(6 * level + 4) * clearFactor);
            break;
        case 2:
            amount = static_cast<int>(1.0f + static_cast<float>(valueMin) * 0.2f);
            break;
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
            result.count = static_cast<int>(std::nearbyint(static_cast<float>(amount) * 0.7f));
            break;
        case NLevelOfDifficulty::Normal:
            result.currency = WealthType::DragonScales2;
            break;
        case NLevelOfDifficulty::Epic:
            result.currency = WealthType::DragonScales3;
            result.count = static_cast<int>(std::nearbyint(static_cast<float>(amount) * 1.2f));
            break;
        default:
            break;
    }
    return result;
}
