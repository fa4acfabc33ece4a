#pragma once

#include "client/data/NRewardPvpData.h"
#include "client/data/Tier.h"
#include "client/data/TierGroup.h"

#include <string_view>

// One death-temple reward band, laid out as a PvP reward band.
struct NRewardDeathTempleData : NRewardPvpData {
    static TierGroup StrToTierGroup(std::string_view text);
    static Tier StrToTier(std::string_view text);
};
