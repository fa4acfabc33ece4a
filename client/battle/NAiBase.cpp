#include "client/battle/NAiBase.h"

#include "client/data/NSkillData.h"

bool NAiBase::IsUltimateSkill(const NSkillData& skill) const {
    return m_UltimateSkillIndex != 0 && skill.m_SkillIndex == m_UltimateSkillIndex;
}
