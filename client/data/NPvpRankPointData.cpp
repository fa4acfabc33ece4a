#include "client/data/NPvpRankPointData.h"

#include "client/data/NRowConvert.h"

TierGroup NPvpRankPointData::StrToTierGroup(std::string_view text) {
    return NRowConvert<TierGroup>("StrToTierGroup", text);
}

Tier NPvpRankPointData::StrToTier(std::string_view text) {
    return NRowConvert<Tier>("StrToTier", text);
}
