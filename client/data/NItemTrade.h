#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Whether an item may be traded.
ENG_ENUM(NItemTrade, std::int32_t, (Disable)(Able))
