#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The state of a guild laboratory.
ENG_ENUM(NGuildLabState, std::int32_t, (Normal)(Research)(Max))
