#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How an item is held: Count and Instant items stack by count.
ENG_ENUM(NItemUseType, std::int32_t, (None)(Permanent)(Count)(Instant)(Max))
