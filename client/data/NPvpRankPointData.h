#pragma once

#include "client/data/Tier.h"
#include "client/data/TierGroup.h"
#include "engine/codec/Record.h"

#include <string_view>

// One PvP tier: the league points from which it is reached. The guild-war tiers have the same layout.
struct NPvpRankPointData {
    int m_Index = 0;
    TierGroup m_TierGroup = TierGroup::None;
    Tier m_Tier = Tier::None;
    int m_MMRP_CutLine = 0;

    static TierGroup StrToTierGroup(std::string_view text);
    static Tier StrToTier(std::string_view text);

    ENG_RECORD(NPvpRankPointData, ENG_FIELD(m_Index), ENG_FIELD(m_TierGroup), ENG_FIELD(m_Tier),
               ENG_FIELD(m_MMRP_CutLine))
};
