/*
 * Both text conversions hand straight over to the PvP rank-point converters, so death-temple rows
 * read tier names by the same rule.
 */
#include "client/data/NRewardDeathTempleData.h"

#include "client/data/NPvpRankPointData.h"

TierGroup NRewardDeathTempleData::StrToTierGroup(std::string_view text) {
    return NPvpRankPointData::StrToTierGroup(text);
}

Tier NRewardDeathTempleData::StrToTier(std::string_view text) {
    return NPvpRankPointData::StrToTier(text);
}
