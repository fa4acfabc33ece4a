/*
 * Makes skill instances that start at level 1 as Skill_Active1, each call returning a new one the
 * caller shares; IsSkillCool answers false for every skill.
 */
#include "client/battle/NSkillInven.h"

#include "client/battle/NSkillInstance.h"

std::shared_ptr<NSkillInstance> NSkillInven::CreateSkillInstance() {
    auto instance = std::make_shared<NSkillInstance>();
    instance->m_SkillLevel = 1;
    instance->m_SkillType = NSKillInstType::Skill_Active1;
    return instance;
}

void NSkillInven::BuildSkill(const NCardInstance* /*CardInst*/) {}

void NSkillInven::ResetSkillCool() {}

bool NSkillInven::IsSkillCool(const NSkillData& /*skill*/) const {
    return false;
}
