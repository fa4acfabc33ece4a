#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How far a tutorial has gone.
ENG_ENUM(NTutorialState, std::int32_t, (None, 0)(TutorialStart, 2)(TutorialClear, 4)(Invalid, 16384))
