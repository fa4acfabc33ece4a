#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The body kinds of the snapshot transport; the name travels in a header as spelt.
ENG_ENUM(NPacketType, std::int32_t, (None)(JSon)(FlattBuffer))
