#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The result of one spin of the coin pusher's slot, as the server sends it (its integer value).
ENG_ENUM(NRollingReward, std::int32_t, (Seven, 0)(Goldbar)(Box)(Ruby)(Wall)(Nothing))
