#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The step emblem of a tier within its group; the names are the emblem's sprite names ("tier_5" lowest).
ENG_ENUM(TierSprite, std::int32_t, (None, 0)(tier_5, 1)(tier_4, 2)(tier_3, 3)(tier_2, 4)(tier_1, 5)(Max, 6))
