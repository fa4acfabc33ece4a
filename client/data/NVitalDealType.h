#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kind of a number pop-up over a unit: damage by kind, healing, buffs and costs.
ENG_ENUM(
    NVitalDealType, std::int32_t,
    (None)(AdDamage)(ApDamage)(FireDamage)(WaterDamage)(WindDamage)(EarthDamage)(DarkDamage)(LightDamage)(SuperDamage)(CriticalDamage)(Recover)(Buff)(DeBuff)(Spend)(Static)(Max))
