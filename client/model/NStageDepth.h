#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kinds of progress the account keeps.
ENG_ENUM(NStageDepth, std::int32_t, (Adventure)(Infinity)(Dragon)(DeathTower)(Story)(Event)(Max))
