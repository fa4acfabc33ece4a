#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// What a guild research skill raises.
ENG_ENUM(
    NGuildSkillType, std::int32_t,
    (Ad)(Armor)(CardChance)(GoldPersent)(Ap)(Resist)(ItemChance)(Life)(AdAdd)(ArmorAdd)(ApAdd)(ResistAdd)(LifeAdd)(Max))
