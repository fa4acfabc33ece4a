#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A product's purchase rule.
ENG_ENUM(
    NProductType, std::int32_t,
    (Normal)(Series)(LimitCountMonth)(LimitCountWeek)(LimitCountDay)(LimitCountAccount)(CoolTimeFirstBuy)(CoolTimeMaxBuy)(Cash)(CashNormal))
