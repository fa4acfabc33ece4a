#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The operating system of a snapshot request; one byte on the wire.
ENG_ENUM(NOSType, std::int8_t, (None)(Ios)(Android)(Windows))
