#include "client/battle/ability/NAbilityBase.h"

#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NAbilityData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"

#include <algorithm>
#include <cmath>
#include <limits>

float NAbilityBase::GetTotalCoolingMax(const BuffList* exceptBuffInst) const {
    return std::clamp((FoldBuffs(NBuffType::DecCooling, exceptBuffInst, {}, 1.0f) - 1.0f) * 100.0f, 0.0f,
                      45.0f);
}

float NAbilityBase::GetTotalAttSecMax(const BuffList* exceptBuffInst) const {
    float base = 4.0f;
    if (const NCardInstance* card = Card(); card && m_Player) {
        if (const auto stats = card->GetAbilityData()) {
            base = stats->m_InitAttackSec;
        }
    }
    const float percent = FoldBuffs(NBuffType::AttSpeedPersent, exceptBuffInst, {}, 0.0f);
    // A row without an attack time attacks at the fastest rate instead of dividing by zero.
    const float rate = base > 0.0f ? 1.0f / base : 2.5f;
    return 1.0f / std::clamp(rate - rate * percent * 0.01f, 0.01f, 2.5f);
}

namespace {

// 10% more than the row's cost, or 10% per level of the unit's own instance of the skill.
int SpendOf(const NPlayer* unit, const NSkillData* skill, int cost) {
    if (!skill || cost == 0) {
        return 0;
    }
    // In double precision, so that a whole percentage gives a whole cost (130 at level 3, not 129).
    double factor = 1.1;
    if (const NSkillInven* skills = unit ? unit->m_SkillInven.Get() : nullptr) {
        if (const auto instance = skills->FindSkillInst(skill)) {
            factor = 1.0 + 0.1 * instance->m_SkillLevel;
        }
    }
    // A row's cost near the integer limit stays within it.
    return static_cast<int>(std::clamp(std::floor(factor * cost),
                                       static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

int NAbilityBase::GetSpendMana(const NSkillData* skillData) const {
    return SpendOf(m_Player.Get(), skillData, skillData ? skillData->m_SpendMp : 0);
}

int NAbilityBase::GetSpendHp(const NSkillData* skillData) const {
    return SpendOf(m_Player.Get(), skillData, skillData ? skillData->m_SpendHp : 0);
}
