#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The sign-in platform of a snapshot request; one byte on the wire.
ENG_ENUM(NLoginPlatform, std::int8_t, (None)(Dev)(GooglePlay)(AppleGameCenter)(TStore)(NaverAppStore))
