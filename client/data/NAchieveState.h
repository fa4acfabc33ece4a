#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Where an achievement stands on the server: running, complete (reward waiting) or rewarded.
ENG_ENUM(NAchieveState, std::int32_t, (None)(Complete)(Rewarded))
