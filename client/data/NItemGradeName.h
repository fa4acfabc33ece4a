#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// An item grade by name: the grade byte read as this.
ENG_ENUM(NItemGradeName, std::int32_t, (None)(Nomal)(Luxury)(Rare)(Hero)(Legend)(Myth)(End))
