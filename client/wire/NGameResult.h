#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The outcome of a battle.
ENG_ENUM(NGameResult, std::int32_t, (NONE)(CLEAR)(FAIL)(EXIT)(WIN)(LOSE)(DRAW))
