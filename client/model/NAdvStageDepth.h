#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The campaign worlds.
ENG_ENUM(NAdvStageDepth, std::int32_t, (World1, 1))
