/*
 * Passes a death temple row on to the league row's own SetRewardData.
 */
#include "client/modes/survival/NSurvivalRewardObjectGui.h"

#include "client/data/NRewardDeathTempleData.h"

void NSurvivalRewardObjectGui::SetRewardData(std::shared_ptr<const NRewardDeathTempleData> row) {
    NChallengeRewardObjectGui::SetRewardData(std::move(row));
}
