#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A product's sale state.
ENG_ENUM(NSellingState, std::int32_t, (None)(Selling)(ApproachingSoldOut)(SoldOut)(Ready)(Max))
