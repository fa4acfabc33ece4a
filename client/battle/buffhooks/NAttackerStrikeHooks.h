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

// Attacker reactions after a hit: explosions and projectiles, extra damage, heals, mana, cool-downs, running totals and item theft.
// One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NAttackerStrikeHooks {
    // The buff's unit dealt a hit; false for a kind (or form) this family does not name.
    static bool HitDamage(NRealTurnBuffInstance& inst, const NBuffHookHit& hit);
};
