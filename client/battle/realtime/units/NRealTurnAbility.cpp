/*
 * Works out a fighting unit's skill damage and the strength of its buffs from its stats, the skill
 * or buff row and the carrying item. A skill's total adds the row's damage times a ratio to an AD
 * part and an AP part that were each floored before. A buff's value and percent share one growth
 * factor taken from the item. The calculations store nothing, so each answer follows the stats at
 * the moment of the call.
 */
#include "client/battle/realtime/units/NRealTurnAbility.h"

#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"

#include <cmath>

std::shared_ptr<NBuffInstance> NRealTurnAbility::CreateBuffInstance() {
    return std::make_shared<NRealTurnBuffInstance>();
}

namespace {

// floor((F + F x 0.03 x levels past 1) x stat), in single precision.
int SkillPart(float factor, int skillLevel, int stat) {
    // Factor 0.5, scaled level 10 and stat 210 give 0.5 + 0.15 = 0.65, times 210 = 136.5, floored
    // to 136.
    const float grown = factor + factor * 0.03f * static_cast<float>(NBuffData::ScaledLevel(skillLevel));
    return NWholeNumber::Truncate<int>(std::floor(grown * static_cast<float>(stat)));
}

// The growth an item gives the buffs it carries; none without an item.
float ItemGrowth(const NItemInstance* itemInst) {
    if (!itemInst) {
        return 1.0f;
    }
    // The item's amp is a surplus on top of 1: an amp of 0.25 turns a row value of 40 into 50.
    return 1.0f + NBuffData::GetItemAmp(itemInst->GetRandAmp(), itemInst->GetItemEnhance(),
                                        itemInst->GetItemAmplify());
}

}  // namespace

int NRealTurnAbility::GetTotalSkillAdDamage(int skillLevel, const NSkillData& skill) const {
    return SkillPart(skill.m_ADFactor, skillLevel, GetTotalAdMax());
}

int NRealTurnAbility::GetTotalSkillApDamage(int skillLevel, const NSkillData& skill) const {
    return SkillPart(skill.m_APFactor, skillLevel, GetTotalApMax());
}

int NRealTurnAbility::GetTotalSkillDamage(NJobType jobType, const NSkillInstance* skillInst,
                                          const NBuffInstance* /*exceptBuffInst*/) const {
    if (!skillInst || !skillInst->m_SkillData) {
        return 0;
    }
    const NSkillData& skill = *skillInst->m_SkillData;
    float ratio = GetStatRatio(jobType);
    const NAiBase* ai = m_Player ? m_Player->m_Ai.Get() : nullptr;
    if (ai && ai->IsUltimateSkill(skill)) {
        // Taking 1 off each buff factor leaves its surplus, so the two bonuses add up instead of
        // multiplying: ratio 1.2 with factors 1.5 and 1.1 becomes 1.2 + 0.5 + 0.1 = 1.8.
        ratio += (GetBuffValue(NBuffType::IT_UltiOrder, nullptr, 1.0f) - 1.0f) +
                 (GetBuffValue(NBuffType::IR_UltimateUp, nullptr, 1.0f) - 1.0f);
    }
    const int level = skillInst->m_SkillLevel;
    const auto row = static_cast<float>(skill.GetDamage(level));
    const auto ad = static_cast<float>(GetTotalSkillAdDamage(level, skill));
    const auto ap = static_cast<float>(GetTotalSkillApDamage(level, skill));
    // The ratio scales the row's damage alone: ratio 1.5, row 101, AD part 136 and AP part 20 give
    // 151.5 + 156 = 307.5, so 307.
    return NWholeNumber::Truncate<int>(std::floor(ratio * row + ad + ap));
}

float NRealTurnAbility::GetTotalBuffValue(const NBuffData& buffData, const NSkillInstance* /*skillInst*/,
                                          const NItemInstance* itemInst,
                                          const NBuffInstance* /*exceptBuffInst*/) const {
    return ItemGrowth(itemInst) * buffData.m_BuffValue;
}

float NRealTurnAbility::GetTotalBuffPersent(const NBuffData& buffData, const NSkillInstance* /*skillInst*/,
                                            const NItemInstance* itemInst,
                                            const NBuffInstance* /*exceptBuffInst*/) const {
    return ItemGrowth(itemInst) * buffData.m_BuffPersent;
}
