#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Whether an achievement's reward is given at once or sent to the post box.
ENG_ENUM(NAchieveRewardWay, std::int32_t, (None)(Direct)(Post))
