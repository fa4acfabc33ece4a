#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The skill slots of a hero; Skill_Max is the number of slots.
ENG_ENUM(
    NSKillInstType, std::int32_t,
    (Skill_None)(Skill_Base1)(Skill_Base2)(Skill_Base3)(Skill_Cri)(Skill_Active1)(Skill_Active2)(Skill_Active3)(Skill_Active4)(Skill_Active5)(Skill_Ultimate)(Skill_Devil)(Skill_Leader)(Skill_Successor)(Skill_Potential)(Skill_Max))
