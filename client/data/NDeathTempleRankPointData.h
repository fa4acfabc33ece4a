/*
 * Holds one table row in plain fields that start at zero or None. ENG_RECORD names them again, so
 * a new field must be listed there to be part of the record.
 */
#pragma once

#include "client/data/Tier.h"
#include "client/data/TierGroup.h"
#include "engine/codec/Record.h"

#include <string_view>

// One death-temple tier: the points from which it is reached.
struct NDeathTempleRankPointData {
    int m_Index = 0;
    TierGroup m_TierGroup = TierGroup::None;
    Tier m_Tier = Tier::None;
    int m_MmrPoint = 0;

    static TierGroup StrToTierGroup(std::string_view text);
    static Tier StrToTier(std::string_view text);

    ENG_RECORD(NDeathTempleRankPointData, ENG_FIELD(m_Index), ENG_FIELD(m_TierGroup), ENG_FIELD(m_Tier),
               ENG_FIELD(m_MmrPoint))
};
