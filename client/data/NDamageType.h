#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A skill's damage attribute.
ENG_ENUM(NDamageType, std::int32_t, (None)(Ad)(Ap)(Fire)(Water)(Wind)(Earth)(Dark)(Light)(Super)(Static)(Max))
