/*
 * Gives the fold of the Strong buffs less 1, held between 0 and 100: a fold of 1.5 gives 0.5.
 */
#include "client/battle/ability/NAbilityBase.h"

#include <algorithm>

float NAbilityBase::GetTotalStrongMax(const BuffList* exceptBuffInst) const {
    return std::clamp(FoldBuffs(NBuffType::Strong, exceptBuffInst, {}, 1.0f) - 1.0f, 0.0f, 100.0f);
}
