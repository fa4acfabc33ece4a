#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kinds of play position the client saves; their names are part of the saved-settings keys.
ENG_ENUM(NSaveData, std::int32_t,
         (All)(LastPlayWorld)(LastPlayChapter)(LastPlayStage)(LastPlayDifficulty)(Max))
