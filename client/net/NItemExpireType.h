#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The period state of a timed hero or item: Enable values mark running periods, Disable values ended ones.
ENG_ENUM(NItemExpireType, std::int32_t,
         (None)(PeriodEnable)(PeriodDisable)(AttendenceNotUse)(AttendenceEnable)(AttendenceDisable))
