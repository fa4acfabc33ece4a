#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Why a unit may or may not use a skill now.
ENG_ENUM(
    NSkillPermission, std::int32_t,
    (SkillPermission_Fail)(SkillPermission_Success)(SkillPermission_NoSkill)(SkillPermission_Mana)(SkillPermission_Hp)(SkillPermission_Cool)(SkillPermission_Grade)(SkillPermission_CardGroup)(SkillPermission_State)(SkillPermission_Reserve)(SkillPermission_Death)(SkillPermission_Lock))
