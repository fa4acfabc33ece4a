#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A hero's job, and the job an item is meant for.
ENG_ENUM(NJobType, std::int32_t, (None)(Warrior)(Mage)(Hunter)(Core)(Fairy)(Max))
