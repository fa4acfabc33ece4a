#pragma once

#include "client/net/wire/NetRaidDetailInfo.h"
#include "client/net/wire/NetRaidInfo.h"
#include "client/net/wire/RaidRankingInfo.h"

#include <optional>
#include <vector>

// One boss of the raid list: the boss as the list answer gave it, and the player's standing and the damage
// ranking once the information panel has asked for them.
struct NUpdateRaidBossInfo {
    std::optional<NetRaidInfo> RaidInfo;
    std::optional<NetRaidDetailInfo> RaidDetailInfo;
    std::optional<std::vector<RaidRankingInfo>> RankList;
};
