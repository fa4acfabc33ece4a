#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A member's rank in the guild.
ENG_ENUM(NGuildGrade, std::int32_t, (None, 0)(Master, 1)(SubMaster, 2)(Normal, 5))
