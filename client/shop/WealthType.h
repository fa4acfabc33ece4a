#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The player's resources that the client reads by kind.
ENG_ENUM(WealthType, std::int32_t, (None)(Crystal)(Dagger))
