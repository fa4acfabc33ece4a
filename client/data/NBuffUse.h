#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How long a buff type lives.
ENG_ENUM(NBuffUse, std::int32_t, (None)(Permanent)(Duration)(Instance)(Phase)(Max))
