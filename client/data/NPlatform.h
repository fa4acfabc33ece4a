#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The store platform of a product or achievement.
ENG_ENUM(NPlatform, std::int32_t, (None)(Android)(IOS))
