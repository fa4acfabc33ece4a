#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The league's ranking lists: by tier group, this week's, friends', the hall of fame and the ranks around the
// player. The values index the league store's lists.
ENG_ENUM(RankingsType, std::int32_t, (None, -1)(Tier, 0)(High, 1)(Friend, 2)(HOF, 3)(MyRnak, 4)(Max, 5))
