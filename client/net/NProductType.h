#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How a shop product's purchases are limited.
ENG_ENUM(
    NProductType, std::int32_t,
    (Normal)(Series)(LimitCountMonth)(LimitCountWeek)(LimitCountDay)(LimitCountAccount)(CoolTimeFirstBuy)(CoolTimeMaxBuy)(Cash)(CashNormal))
