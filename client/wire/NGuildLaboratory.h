#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The guild's laboratories.
ENG_ENUM(NGuildLaboratory, std::int32_t,
         (Castle)(Training)(Shop)(Dungeon)(Skill)(Door)(Wall)(Tower)(Room)(Max))
