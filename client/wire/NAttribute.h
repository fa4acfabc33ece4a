#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The elements of heroes, bosses and towers.
ENG_ENUM(NAttribute, std::int32_t, (None)(Fire)(Water)(Wind)(Earth)(Dark)(Light)(Super)(Max))
