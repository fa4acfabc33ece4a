#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How a ground quad turns: not at all (the first two), or with its unit.
ENG_ENUM(NGroundPlanRotation, std::int32_t, (None)(Mathch_Sun)(Mathch_Forward))
