/*
 * Turns the text of a tier cell into its enum through the shared RowConverter, passing each
 * parser's name.
 */
#include "client/data/NDeathTempleRankPointData.h"

#include "client/data/NTableValue.h"

TierGroup NDeathTempleRankPointData::StrToTierGroup(std::string_view text) {
    return NTableValue::RowConverter<TierGroup>(text, "StrToTierGroup");
}

Tier NDeathTempleRankPointData::StrToTier(std::string_view text) {
    return NTableValue::RowConverter<Tier>(text, "StrToTier");
}
