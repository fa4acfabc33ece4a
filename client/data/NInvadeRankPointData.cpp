#include "client/data/NInvadeRankPointData.h"

#include "client/data/NTableValue.h"

TierGroup NInvadeRankPointData::StrToTierGroup(std::string_view text) {
    return NTableValue::Convert(text, "StrToTierGroup", TierGroup::None);
}

Tier NInvadeRankPointData::StrToTier(std::string_view text) {
    return NTableValue::Convert(text, "StrToTier", Tier::None);
}
