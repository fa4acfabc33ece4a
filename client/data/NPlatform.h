#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The phone platform a table row belongs to.
ENG_ENUM(NPlatform, std::int32_t, (None)(Android)(IOS))
