#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kinds of skill.
ENG_ENUM(NSkillType, std::int32_t, (Use)(Switch)(Passive)(Base)(Max))
