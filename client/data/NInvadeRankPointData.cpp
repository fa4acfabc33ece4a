/*
 * Converts tier text cells to enums through the shared RowConverter, handing it the calling
 * parser's name.
 */
#include "client/data/NInvadeRankPointData.h"

#include "client/data/NTableValue.h"

TierGroup NInvadeRankPointData::StrToTierGroup(std::string_view text) {
    return NTableValue::RowConverter<TierGroup>(text, "StrToTierGroup");
}

Tier NInvadeRankPointData::StrToTier(std::string_view text) {
    return NTableValue::RowConverter<Tier>(text, "StrToTier");
}
