#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The side a unit fights for.
ENG_ENUM(NTeamFlag, std::int32_t, (None)(User)(Enemy)(Npc))
