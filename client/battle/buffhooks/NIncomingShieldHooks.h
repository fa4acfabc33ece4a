#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/data/NBuffType.h"
#include "engine/math/Vector.h"

#include <memory>
#include <vector>

class NBuffInstance;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
class NSkillInstance;
struct NSkillData;

// Incoming damage before the hit, on the hit unit's buffs: absorbing shields, immunity, evasion and
// interception. One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NIncomingShieldHooks {
    // Rewrites newAd, newAp and newDeal; false for a kind this family does not name.
    static bool TryOnHitDamage(NRealTurnBuffInstance& inst, NBuffHookHit& hit);
    // Every kind TryOnHitDamage answers for, shields first, in the order of the family's tables.
    static std::vector<NBuffType> Kinds();
};
