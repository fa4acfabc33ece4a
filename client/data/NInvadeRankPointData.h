#pragma once

#include "client/data/Tier.h"
#include "client/data/TierGroup.h"
#include "engine/codec/Record.h"

#include <string_view>

// One row of the invasion consume-point table: the points an invasion at a tier costs.
struct NInvadeRankPointData {
    int m_Index = 0;
    int m_ConsumePoint = 0;
    TierGroup m_TierGroup = TierGroup::None;
    Tier m_Tier = Tier::None;
    ENG_RECORD(NInvadeRankPointData, ENG_FIELD(m_Index), ENG_FIELD(m_ConsumePoint), ENG_FIELD(m_TierGroup),
               ENG_FIELD(m_Tier))

    static TierGroup StrToTierGroup(std::string_view text);
    static Tier StrToTier(std::string_view text);
};
