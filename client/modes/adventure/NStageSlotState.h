#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The state of a stage slot on a chapter map.
ENG_ENUM(NStageSlotState, std::int32_t, (Close, 0)(Open, 1)(Try, 2)(OpenNew, 3)(Clear, 4))
