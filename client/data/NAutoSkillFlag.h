#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The rule by which the automatic battle picks a skill's target.
ENG_ENUM(
    NAutoSkillFlag, std::int32_t,
    (None)(AS_Close)(AS_CloseRand)(AS_Center)(AS_Random)(AS_AfterBase)(AS_Revive)(AS_Evade)(AS_Heal)(AS_Tanker)(AS_Ad)(AS_AdCenter)(AS_Ap)(AS_ApCenter)(AS_OnHit)(AS_HalfDeath)(AS_SelfAlmostDeath)(AS_Purification)(AS_DeSpel)(AS_Far)(AS_Armor))
