#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How an achievement step is reached: a count, every listed condition, or a count over the conditions.
ENG_ENUM(NAchieveMethod, std::int32_t, (None)(Count)(Condition)(ConditionCount))
