#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How an amplification failed; it picks the result message and whether protection items are used up.
ENG_ENUM(NItemAmplifyFailType, std::uint8_t, (None)(Minus)(Zero)(Broken))
