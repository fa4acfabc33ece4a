#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The state of a raid boss.
ENG_ENUM(RaidProgress, std::int32_t, (Ready)(Progress)(End))
