#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A hero's faction.
ENG_ENUM(NCountry, std::int32_t, (None)(Akain)(Tanatos)(Urk)(Hestia)(Zen)(Nanuki)(Collabo))
