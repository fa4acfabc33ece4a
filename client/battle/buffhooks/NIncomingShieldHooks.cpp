#include "client/battle/buffhooks/NIncomingShieldHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

bool NIncomingShieldHooks::TryOnHitDamage(NRealTurnBuffInstance& inst, [[maybe_unused]] NBuffHookHit& hit) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
    return false;
}
