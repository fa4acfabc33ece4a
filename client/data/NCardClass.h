#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A hero's class rank.
ENG_ENUM(NCardClass, std::int32_t, (None)(D)(C)(B)(A)(S)(SS))
