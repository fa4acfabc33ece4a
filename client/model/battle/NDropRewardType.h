#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Which of an attempt's drop lists a start answer fills: the enemies' or the traps'.
ENG_ENUM(NDropRewardType, std::int32_t, (Drop)(Trap))
