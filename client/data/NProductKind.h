#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kind of a shop product.
ENG_ENUM(NProductKind, std::int32_t,
         (Normal)(Ruby)(Achievement)(Lottery)(Lottery_Charm)(Lottery_Potential)(Costume)(Package))
