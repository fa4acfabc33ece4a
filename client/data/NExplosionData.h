#pragma once

#include "engine/codec/Record.h"

#include <string>

// One row of the explosion table: the resource path of the area effect's object template.
struct NExplosionData {
    int m_ExplosionIndex = 0;
    std::string m_ExplosionPrefab;

    ENG_RECORD(NExplosionData, ENG_FIELD(m_ExplosionIndex), ENG_FIELD(m_ExplosionPrefab))
};
