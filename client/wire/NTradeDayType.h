#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How long a listing stays on the market: the value is the number of days.
ENG_ENUM(NTradeDayType, std::int32_t, (Day_1, 1)(Day_3, 3)(Day_7, 7))
