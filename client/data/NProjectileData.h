#pragma once

#include "engine/codec/Record.h"

#include <string>

// One row of the projectile table: the resource path of the projectile's object template.
struct NProjectileData {
    int m_ProjectileIndex = 0;
    std::string m_ProjectilePrefab;

    ENG_RECORD(NProjectileData, ENG_FIELD(m_ProjectileIndex), ENG_FIELD(m_ProjectilePrefab))
};
