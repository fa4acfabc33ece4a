#include "client/battle/NAbilityBase.h"

#include "client/battle/NPlayer.h"

float NAbilityBase::GetStatRatio(NJobType /*job*/) const {
    return 1.0f;
}

int NAbilityBase::GetTotalSkillAdDamage(int /*skillLevel*/, const NSkillData& /*skill*/) const {
    return 0;
}

int NAbilityBase::GetTotalSkillApDamage(int /*skillLevel*/, const NSkillData& /*skill*/) const {
    return 0;
}

float NAbilityBase::GetBuffValue(NBuffType /*buffType*/, std::span<const int> /*excludedBuffs*/,
                                 float initValue) const {
    // The base carries no buffs, so the factor is the initial value for a hero.
    return HasHero() ? initValue : 0.0f;
}

bool NAbilityBase::HasHero() const {
    return m_Player != nullptr && m_Player->CardInst() != nullptr;
}
