#include "client/battle/units/NSkillInven.h"

#include "client/battle/units/NSkillInstance.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Time.h"

std::shared_ptr<NSkillInstance> NSkillInven::CreateSkillInstance() {
    auto instance = std::make_shared<NSkillInstance>();
    instance->m_SkillLevel = 1;
    instance->m_SkillType = NSKillInstType::Skill_Active1;
    return instance;
}

void NSkillInven::BuildSkill(const NCardInstance* CardInst) {
    m_SkillInstList.clear();
    m_SkillCool.clear();
    if (!CardInst) {
        return;
    }
    for (const std::shared_ptr<NSkillInstance>& skill : CardInst->SkillInstList()) {
        if (skill && skill->m_SkillData) {
            m_SkillInstList.push_back(skill);
        }
    }
}

void NSkillInven::ResetSkillCool() {
    m_SkillCool.clear();
}

void NSkillInven::StartSkillCool(const NSkillData& skill, float seconds) {
    if (seconds > 0.0f) {
        m_SkillCool[skill.m_SkillIndex] = seconds;
    }
}

bool NSkillInven::IsSkillCool(const NSkillData& skill) const {
    const auto found = m_SkillCool.find(skill.m_SkillIndex);
    return found != m_SkillCool.end() && found->second > 0.0f;
}

std::shared_ptr<NSkillInstance> NSkillInven::FindSkillInst(const NSkillData& skill) const {
    for (const std::shared_ptr<NSkillInstance>& instance : m_SkillInstList) {
        if (instance->m_SkillData && instance->m_SkillData->m_SkillIndex == skill.m_SkillIndex) {
            return instance;
        }
    }
    return nullptr;
}

void NSkillInven::Update() {
    const float delta = eng::Time::DeltaTime();
    for (auto it = m_SkillCool.begin(); it != m_SkillCool.end();) {
        it->second -= delta;
        it = it->second > 0.0f ? std::next(it) : m_SkillCool.erase(it);
    }
}

void NSkillInven::OnSkill(const NSkillData* skillData) {
    if (skillData && FindSkillInst(*skillData)) {
        StartSkillCool(*skillData, skillData->m_CoolTime);
    }
}
