#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The marker at the end of a command line: a move point or an enemy.
ENG_ENUM(NEndPointType, std::int32_t, (Move)(Enemy))
