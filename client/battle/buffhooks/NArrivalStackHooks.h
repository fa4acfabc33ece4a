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

// The arrival and stacking hooks: refusals, conversions, the nest, and what another buff's arrival does.
// One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NArrivalStackHooks {
    // The same type applied again; false refuses the application.
    static bool OverLap(NRealTurnBuffInstance& inst);
    // One more stack.
    static void OverLapInc(NRealTurnBuffInstance& inst);
    // A stack (or all) expired.
    static void OverLapDec(NRealTurnBuffInstance& inst);
    // Another buff (or this one) arrived on the unit.
    static void OnAddBuff(NRealTurnBuffInstance& inst, NBuffInstance* newBuffInst);
};
