#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The chat servers' answer codes. The client tells only OK from the rest.
ENG_ENUM(ChatResultCode, std::int32_t,
         (OK, 0)(PacketError, 1)(PacketBuildException, 2)(TEMP, 3)(ERROR_ROOM_USER_MAX,
                                                                   1001)(ERROR_ROOM_ID_INVALID,
                                                                         1002)(RET_COMMAND_RELOGIN, 100001))
