#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The platform's own check of one permission, as its permission class answers it.
ENG_ENUM(NNativeAndroidPermissionStatus, std::int32_t, (PERMISSION_DENIED, -1)(PERMISSION_GRANTED, 0))
