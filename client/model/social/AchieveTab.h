#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The tabs of the achievement window, by the achievements' periods.
ENG_ENUM(AchieveTab, std::int32_t, (Normal)(Day)(Weeks)(Month)(Adventure)(Event))
