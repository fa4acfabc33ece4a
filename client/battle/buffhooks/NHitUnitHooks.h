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

// Reactions of the hit unit after damage: counters, reflections, shared damage, heals, mana, shields, breaking, counting, triggers and debuffs.
// One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NHitUnitHooks {
    // The unit survived a hit.
    static void OnHitDamage(NRealTurnBuffInstance& inst, const NBuffHookHit& hit);
};
