#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The league tier groups.
ENG_ENUM(TierGroup, std::int32_t, (None)(Brons)(Silver)(Gold)(Platinum)(Diamond)(Champion))
