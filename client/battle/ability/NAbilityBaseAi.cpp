// What a unit's AI reads of its ability before a skill: costs, the base-attack pace and the buffs a skill
// aims at.
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NAbilityData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"

#include <algorithm>
#include <cmath>

namespace {

// The row cost grown 10% per skill level (1.1 without a learnt instance), whole points.
int SpendOf(const NAbilityBase& ability, const NSkillData* skillData, int rowCost) {
    if (!skillData || rowCost == 0) {
        return 0;
    }
    float factor = 1.1f;
    const NSkillInven* skills = ability.m_Player ? ability.m_Player->m_SkillInven.Get() : nullptr;
    if (const std::shared_ptr<NSkillInstance> instance =
            skills ? skills->FindSkillInst(*skillData) : nullptr) {
        factor = 1.0f + 0.1f * static_cast<float>(instance->SkillLevel());
    }
    return static_cast<int>(std::floor(factor * static_cast<float>(rowCost)));
}

}  // namespace

int NAbilityBase::GetSpendMana(const NSkillData* skillData) const {
    return SpendOf(*this, skillData, skillData ? skillData->m_SpendMp : 0);
}

int NAbilityBase::GetSpendHp(const NSkillData* skillData) const {
    return SpendOf(*this, skillData, skillData ? skillData->m_SpendHp : 0);
}

float NAbilityBase::GetTotalAttSecMax(const BuffList* /*exceptBuffInst*/) const {
    const NCardInstance* card = Card();
    const NCardData* row = card ? card->CardData().get() : nullptr;
    const std::shared_ptr<const NAbilityData> stats = row ? row->m_AbilityData() : nullptr;
    const float base = stats ? stats->m_InitAttackSec : 0.0f;
    // No base time attacks at the fastest pace rather than dividing by zero.
    const float rate = base > 0.0f ? 1.0f / base : 2.5f;
    return 1.0f / std::clamp(rate, 0.01f, 2.5f);
}

bool NAbilityBase::ExistClearBuff() const {
    return std::any_of(
        m_BuffInstList.begin(), m_BuffInstList.end(), [](const std::shared_ptr<NBuffInstance>& buff) {
            const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
            return type && !buff->ForceDelete() && type->m_BuffUse != NBuffUse::Permanent &&
                   (buff->BuffActivate() ? type->m_ActCleanAble : type->m_CleanAble);
        });
}

bool NAbilityBase::ExistGoodBuff() const {
    return std::any_of(
        m_BuffInstList.begin(), m_BuffInstList.end(), [](const std::shared_ptr<NBuffInstance>& buff) {
            const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
            return type && !buff->ForceDelete() && type->m_BuffUse != NBuffUse::Permanent &&
                   !type->m_CleanAble;
        });
}
