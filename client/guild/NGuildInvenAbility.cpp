/*
 * Turns guild skill and gate levels into ability values. The plain skill abilities scale a
 * constant by the level, while the Add variants start from a base. Gate values scale a level first
 * brought into its valid range. The functions are pure, so equal levels give equal results.
 */
#include "client/model/guild/NGuildInven.h"

#include "client/data/NConstantsCS.h"

#include <algorithm>

namespace {

using Skill = NConstantsCS::GuildSkill;

float Level(std::uint32_t level) {
    return static_cast<float>(level);
}

// Level 0 counts as 1 and anything above MaxGuildGateLevel as that maximum. Clamping before the
// cast keeps a huge unsigned level from turning negative.
int GateLevel(std::uint32_t gateLevel) {
    return static_cast<int>(
        std::clamp<std::uint32_t>(gateLevel, 1, NConstantsCS::Restriction::MaxGuildGateLevel));
}

}  // namespace

// Proportional to the level, so level 0 gives 0; the other multiplied abilities work alike.
float NGuildInven::GetSkillAbility_Ad(std::uint32_t level) {
    return Level(level) * Skill::ABILITY_SKILL_AD_MUL;
}

float NGuildInven::GetSkillAbility_Armor(std::uint32_t level) {
    return Level(level) * Skill::ABILITY_SKILL_ARMOR_MUL;
}

float NGuildInven::GetSkillAbility_Ap(std::uint32_t level) {
    return Level(level) * Skill::ABILITY_SKILL_AP_MUL;
}

float NGuildInven::GetSkillAbility_Resist(std::uint32_t level) {
    return Level(level) * Skill::ABILITY_SKILL_RESIST_MUL;
}

float NGuildInven::GetSkillAbility_Life(std::uint32_t level) {
    return Level(level) * Skill::ABILITY_SKILL_LIFE_MUL;
}

// The level is added to the base, not multiplied: each level adds 1, and level 0 gives the base
// itself.
float NGuildInven::GetSkillAbility_AdAdd(std::uint32_t level) {
    return Level(level) + Skill::ABILITY_SKILL_AD_PLUS_BASE;
}

float NGuildInven::GetSkillAbility_ArmorAdd(std::uint32_t level) {
    return Level(level) + Skill::ABILITY_SKILL_ARMOR_PLUS_BASE;
}

float NGuildInven::GetSkillAbility_ApAdd(std::uint32_t level) {
    return Level(level) + Skill::ABILITY_SKILL_AP_PLUS_BASE;
}

float NGuildInven::GetSkillAbility_ResistAdd(std::uint32_t level) {
    return Level(level) + Skill::ABILITY_SKILL_RESIST_PLUS_BASE;
}

// Unlike the other Add abilities, life also scales the level before the base is added.
float NGuildInven::GetSkillAbility_LifeAdd(std::uint32_t level) {
    return Level(level) * Skill::ABILITY_SKILL_LIFE_PLUS_MUL + Skill::ABILITY_SKILL_LIFE_PLUS_BASE;
}

// Gate level 3, if within the maximum, gives 6 here, 3 for ArmorRegi and 60 for Hp; level 0 gives
// the level 1 value, 2.
int NGuildInven::GetLabAbility_Gate_ADAP(std::uint32_t gateLevel) {
    return 2 * GateLevel(gateLevel);
}

int NGuildInven::GetLabAbility_Gate_ArmorRegi(std::uint32_t gateLevel) {
    return GateLevel(gateLevel);
}

int NGuildInven::GetLabAbility_Gate_Hp(std::uint32_t gateLevel) {
    return 20 * GateLevel(gateLevel);
}
