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

// The death and kill hooks: revives, death explosions, mark rewards, kill counters and the zombie's move to the other side.
// One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NDeathKillHooks {
    // Death of the buff's unit.
    static void Death(NRealTurnBuffInstance& inst, NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst);
    // A kill by the buff's unit.
    static void Kill(NRealTurnBuffInstance& inst, NPlayer* tarPlayer, const std::shared_ptr<NSkillInstance>& skillInst);
};
