/*
 * Keeps a skill's level in range, runs its cooldown clock and computes the cooldown and tooltip
 * shown for a unit. GetSkillToolTip builds on GetSkillCoolTime and CostText, and all three accept
 * a missing ability and then use the plain row values.
 */
#include "client/model/NSkillInstance.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NSkillInstance::SetSkillLevel(int level) {
    m_SkillLevel = std::clamp(level, 1, static_cast<int>(NConstantsCS::SkillDefine::MAX_SKILL_LEVEL));
}

bool NSkillInstance::IsPossibleLevelUp() const {
    return m_SkillLevel < static_cast<int>(NConstantsCS::SkillDefine::MAX_SKILL_LEVEL);
}

void NSkillInstance::Update() {
    if (!m_Cooling) {
        return;
    }
    m_CoolProcTime += NUtil::GameDeltaTime();
    // Time beyond the end is dropped, and both values return to zero so that the next cooldown
    // does not start with time already served.
    if (m_CoolProcTime >= m_CoolTime) {
        m_CoolTime = 0.0f;
        m_CoolProcTime = 0.0f;
        m_Cooling = false;
    }
}

float NSkillInstance::GetSkillCoolTime(const NAbilityBase* ability) const {
    if (!m_SkillData || !(m_SkillData->m_CoolTime > 0.0f)) {
        return 0.0f;
    }
    const float base = m_SkillData->m_CoolTime;
    // A level of 0 counts as level 1.
    const auto steps = static_cast<float>(std::max(m_SkillLevel, 1) - 1);
    const float cooling = ability ? ability->GetTotalCoolingMax() : 0.0f;
    // The factor per level above 1 and the unit's cooling add up as percentages of the base. Base
    // 10, factor 2, level 4 and cooling 5 give 2 * 3 + 5 = 11%, so 8.9 seconds. The clamp keeps a
    // reduction above 100% at 0 and stops a negative one from exceeding the base.
    const float result = base + (m_SkillData->m_CoolFactor * steps + cooling) * -0.01f * base;
    return std::clamp(result, 0.0f, base);
}

namespace {

// The cost line of a skill: mana, HP or both, as the unit pays them.
std::string CostText(const NSkillData& skill, const NAbilityBase* ability) {
    const int mana = ability ? ability->GetSpendMana(&skill) : skill.m_SpendMp;
    const int hp = ability ? ability->GetSpendHp(&skill) : skill.m_SpendHp;
    // The row's own costs choose the line, while the amounts come from the ability, so a cost
    // changed by the unit keeps its line. A skill without costs gives an empty text.
    if (skill.m_SpendMp >= 1 && skill.m_SpendHp == 0) {
        return eng::TextFormat::Format(NUtil::Localize("Label_Skill_SpendMp"), mana);
    }
    if (skill.m_SpendHp >= 1 && skill.m_SpendMp == 0) {
        return eng::TextFormat::Format(NUtil::Localize("Label_Skill_SpendHp"), hp);
    }
    if (skill.m_SpendHp >= 1 && skill.m_SpendMp >= 1) {
        return eng::TextFormat::Format(NUtil::Localize("Label_Skill_SpendHpMp"), hp, mana);
    }
    return {};
}

}  // namespace

std::string NSkillInstance::GetSkillToolTip(const NAbilityBase* ability) const {
    if (!m_SkillData) {
        return {};
    }
    const std::string name = m_SkillData->GetSkillName();
    const std::string description = "[ffffff]" + m_SkillData->GetSkillDesc(ability, m_SkillLevel);
    const float cool = GetSkillCoolTime(ability);
    const std::string cost = CostText(*m_SkillData, ability);
    // An exact comparison works here, because a skill without cooldown returns a literal 0 and a
    // full reduction is clamped to 0. The cooldown line is then left out.
    if (cool == 0.0f) {
        return eng::TextFormat::Format("{0} (Lv {1})\n\n{2} {3}", name, m_SkillLevel, cost, description);
    }
    return eng::TextFormat::Format("{0} (Lv {1})\n{2} : [FF8200]{3:F1}{4} {5}\n\n{6}", name, m_SkillLevel,
                                   "[7f7f00]" + NUtil::Localize("Label_InGame_CoolTime"), cool,
                                   NUtil::Localize("Time_Label_Second"), cost, description);
}
