#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A hero's job; item rows and collection sets name it too.
ENG_ENUM(NJobType, std::int32_t, (None)(Warrior)(Mage)(Hunter)(Core)(Fairy)(Max))
