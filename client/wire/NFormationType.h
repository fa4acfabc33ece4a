#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The troop formations; the number is front row then back row (3-2, 2-3, 4-1, 1-4).
ENG_ENUM(
    NFormationType, std::int32_t,
    (FormationType_None)(FormationType_32)(FormationType_23)(FormationType_41)(FormationType_14)(FormationType_Max))
