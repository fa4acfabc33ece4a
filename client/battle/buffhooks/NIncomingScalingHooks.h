#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/data/NBuffType.h"
#include "engine/math/Vector.h"

#include <memory>
#include <span>

class NBuffInstance;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
class NSkillInstance;
struct NSkillData;

// Incoming damage before the hit, on the hit unit's buffs: percentage scaling, conditional and flat
// reductions, critical conversion, counter damage, delayed damage, death prevention and adaptive defences.
// One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NIncomingScalingHooks {
    // Rewrites newAd, newAp and newDeal; false for a kind this family does not name.
    static bool TryOnHitDamage(NRealTurnBuffInstance& inst, NBuffHookHit& hit);
    // Every kind the family answers for, once each (the percentage scalers first, in their table's order).
    static std::span<const NBuffType> Kinds();
};
