#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The marker at the end of a command line: a move point, an enemy, an ally (or a spot skill without damage),
// a ring or a rectangle of the skill's area.
ENG_ENUM(NEndPointType, std::int32_t, (Move)(Enemy)(buff)(Skill_Ring)(Skill_Rect)(Skill_RectSpot))
