#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The state of a guild skill.
ENG_ENUM(NGuildSkillState, std::int32_t, (Normal)(Research)(Max))
