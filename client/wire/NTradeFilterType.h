#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// What the market's listings are ordered by.
ENG_ENUM(NTradeFilterType, std::int32_t, (Price, 0)(ExpireDate, 1))
