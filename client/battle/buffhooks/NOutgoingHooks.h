#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "engine/math/Vector.h"

#include <memory>

class NBuffInstance;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
class NSkillInstance;
struct NSkillData;

// Outgoing damage before the hit, on the attacker's buffs: raises and cuts, critical hits, misses and charges, extra strikes, echoes and spread buffs.
// One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NOutgoingHooks {
    // Rewrites newAd, newAp and newDeal.
    static void TryDamage(NRealTurnBuffInstance& inst, NBuffHookHit& hit);
};
