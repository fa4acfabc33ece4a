#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The direction of the market's order.
ENG_ENUM(NTradeFilterOrderType, std::int32_t, (ASC, 0)(DESC, 1))
