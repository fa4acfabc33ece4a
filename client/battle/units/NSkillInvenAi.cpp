// What a unit's AI reads of its skill inventory: the castable skills, their slots and cool-downs.
#include "client/battle/units/NSkillInstance.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"

void NSkillInven::OnSkill(const NSkillData* skillData) {
    if (skillData) {
        StartSkillCool(*skillData, skillData->m_CoolTime);
    }
}

std::vector<std::shared_ptr<NSkillInstance>> NSkillInven::GetActiveSkillList() const {
    static constexpr NSKillInstType kOrder[] = {
        NSKillInstType::Skill_Ultimate, NSKillInstType::Skill_Successor, NSKillInstType::Skill_Potential,
        NSKillInstType::Skill_Active1,  NSKillInstType::Skill_Active2,   NSKillInstType::Skill_Active3,
        NSKillInstType::Skill_Active4,  NSKillInstType::Skill_Active5};
    std::vector<std::shared_ptr<NSkillInstance>> list;
    for (const NSKillInstType slot : kOrder) {
        for (const std::shared_ptr<NSkillInstance>& instance : m_SkillInstList) {
            if (instance && instance->m_SkillType == slot && instance->m_SkillData &&
                instance->m_SkillData->m_SkillType != NSkillType::Passive) {
                list.push_back(instance);
            }
        }
    }
    return list;
}

NSKillInstType NSkillInven::FindSkillSlot(const NSkillData& skill) const {
    const std::shared_ptr<NSkillInstance> instance = FindSkillInst(skill);
    return instance ? instance->m_SkillType : NSKillInstType::Skill_None;
}

float NSkillInven::GetSkillCoolTime(const NSkillData& skill) const {
    // The clock keeps only what is left: the cool-down is that long, none of it run.
    const auto found = m_SkillCool.find(skill.m_SkillIndex);
    return found != m_SkillCool.end() ? found->second : 0.0f;
}

float NSkillInven::GetSkillProcTime(const NSkillData& /*skill*/) const {
    return 0.0f;
}
