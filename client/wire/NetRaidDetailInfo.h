#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The player's standing against a raid boss.
struct NetRaidDetailInfo {
    std::uint32_t TotalUser = 0;
    std::uint32_t Rank = 0;
    // The player's damage total keeps the width of the boss's hit points.
    std::uint64_t Damage = 0;
    std::uint32_t TotalAttackCount = 0;
    bool IsRecvReward = false;

    ENG_RECORD(NetRaidDetailInfo, ENG_FIELD(TotalUser), ENG_FIELD(Rank), ENG_FIELD(Damage),
               ENG_FIELD(TotalAttackCount), ENG_FIELD(IsRecvReward))
};
