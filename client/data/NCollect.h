#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kind of a collection set.
ENG_ENUM(NCollect, std::int32_t, (None)(TroopIn)(Collect)(Collect_Book)(Max))
