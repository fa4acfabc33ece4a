#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Which server notifications the player takes: made from the day and night settings.
ENG_ENUM(PushRecvCode, std::int32_t, (Refuse)(OnlyNight)(OnlyDay)(Allow))
