#pragma once

#include "client/modes/challenge/NChallengeRewardObjectGui.h"

struct NRewardDeathTempleData;

// One row of the death temple's reward table: drawn as the league's reward row (a death temple band has the
// league band's layout), from a death temple row.
class NSurvivalRewardObjectGui : public NChallengeRewardObjectGui {
    ENG_CLASS(NSurvivalRewardObjectGui, NChallengeRewardObjectGui)
public:
    void SetRewardData(std::shared_ptr<const NRewardDeathTempleData> row);
};

ENG_OPERATIONS(NSurvivalRewardObjectGui)
