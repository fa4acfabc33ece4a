#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The troop number within a troop kind (the deck being edited).
ENG_ENUM(NTroopsNo, std::int32_t,
         (TroopsNo_None)(TroopsNo_1)(TroopsNo_2)(TroopsNo_3)(TroopsNo_4)(TroopsNo_Max))
