#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// An item grade as the market's list query names it.
ENG_ENUM(NItemGrade, std::int32_t,
         (ItemGrade_None, 0)(ItemGrade_1, 1)(ItemGrade_2, 2)(ItemGrade_3, 3)(ItemGrade_4, 4)(ItemGrade_5, 5)(
             ItemGrade_6, 6)(ItemGrade_Max, 7))
