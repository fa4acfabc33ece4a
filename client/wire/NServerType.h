#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Which server a request family posts to.
ENG_ENUM(NServerType, std::int32_t, (Server_Game)(Server_Trade))
