#pragma once

#include "client/wire/NetDeathTempleRankingInfo.h"

#include <cstdint>

// One row of a death temple ranking: the ranked player's record as the server sent it.
class NSurvivalUserRankInfo {
public:
    explicit NSurvivalUserRankInfo(NetDeathTempleRankingInfo info) : _SurvivalRankingInfo(std::move(info)) {}

    const NetDeathTempleRankingInfo& PvPRankingInfo() const { return _SurvivalRankingInfo; }
    // The rank cut to 32 bits, for colours and fonts.
    std::int32_t PvpRank() const { return static_cast<std::int32_t>(_SurvivalRankingInfo.rank); }

private:
    NetDeathTempleRankingInfo _SurvivalRankingInfo;
};
