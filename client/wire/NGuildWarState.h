#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The phase a guild's war is in.
ENG_ENUM(NGuildWarState, std::int32_t, (None)(Matching)(Ready)(War)(Rest))
