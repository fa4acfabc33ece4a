#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How a bought product is delivered.
ENG_ENUM(NGiveType, std::int32_t, (Normal)(Post)(Post_Card))
