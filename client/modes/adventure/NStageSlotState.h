#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A stage marker on a chapter map: closed, open, next to play, newly opened, cleared.
ENG_ENUM(NStageSlotState, std::int32_t, (Close, 0)(Open, 1)(Try, 2)(OpenNew, 3)(Clear, 4))
