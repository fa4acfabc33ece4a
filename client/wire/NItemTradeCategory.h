#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The market's item categories a list query names.
ENG_ENUM(NItemTradeCategory, std::int32_t, (None, 0)(Weapons, 1)(Armors, 2)(Accessory, 3)(Etc, 4))
