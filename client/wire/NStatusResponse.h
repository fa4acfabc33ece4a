#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The device's answer about one runtime permission; the names are saved as they stand.
ENG_ENUM(NStatusResponse, std::int32_t,
         (PLATFORM_NOT_SUPPORTED, -1)(PERMISSION_RESPONSE_GRANTED, 0)(PERMISSION_RESPONSE_PROVIDE_RATIONALE,
                                                                      1)(PERMISSION_RESPONSE_CAN_REQUEST, 2))
