/*
 * Turns the group and tier texts into their enum values through the table converter, passing a
 * label along with each.
 */
#include "client/data/NPvpRankPointData.h"

#include "client/data/NTableValue.h"

TierGroup NPvpRankPointData::StrToTierGroup(std::string_view text) {
    return NTableValue::RowConverter<TierGroup>(text, "StrToTierGroup");
}

Tier NPvpRankPointData::StrToTier(std::string_view text) {
    return NTableValue::RowConverter<Tier>(text, "StrToTier");
}
