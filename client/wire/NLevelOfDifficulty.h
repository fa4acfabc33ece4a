/*
 * Difficulty levels from Easy up to Hell; Max closes the list.
 */
#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

ENG_ENUM(NLevelOfDifficulty, std::int32_t, (Easy)(Normal)(Epic)(Hell)(Max))
