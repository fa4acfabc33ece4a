#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How a skill reaches its targets.
ENG_ENUM(
    NTargetingType, std::int32_t,
    (None)(Melee)(MeleeSpot)(Projectile)(ProjectileCenter)(ProjectileSpawn)(ProjectileSpot)(Explosion)(ExplosionCenter)(ExplosionSpawn)(ExplosionSpot)(ExplosionRand)(Max))
