#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Whom a skill or buff applies to.
ENG_ENUM(
    NApplyType, std::int32_t,
    (None)(Enemy)(EnemyAll)(EnemyDeath)(EnemyDeathAny)(Team)(TeamAll)(TeamDeath)(TeamDeathAny)(TeamExcept)(Self)(All)(AllExcept)(Max))
