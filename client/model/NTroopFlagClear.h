#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Which per-hero marks the collection clears on every hero at once.
ENG_ENUM(NTroopFlagClear, std::int32_t, (NewMark)(SendGuild))
